#pragma once
// Which device secret each relay user id belongs to: the first secret that used an id owns it, so that
// knowing a player's id is not enough to speak as them.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace server {

class RelayIdentities {
public:
    // True when the id is new (it then belongs to this secret) or already belongs to it.
    bool Claim(std::string_view user, std::string_view secret);
    std::size_t Count() const { return owners.size(); }

private:
    // Only a digest of each secret is kept, so that the relay's memory holds none of them.
    using Digest = std::array<unsigned char, 32>;
    static Digest DigestOf(std::string_view secret);

    std::unordered_map<std::string, Digest> owners;
};

}  // namespace server
