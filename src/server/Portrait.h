#pragma once
// The profile picture of an identity of the social provider: a PNG pattern drawn from the identity, so that
// every player has a picture of their own and the same one on every device.

#include <string>
#include <string_view>

namespace server {

class Portrait {
public:
    static std::string Png(std::string_view identity);
};

}  // namespace server
