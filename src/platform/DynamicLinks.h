#pragma once
// The dynamic-link service as the game uses it: a long link is given a short, unguessable address that
// leads back to it, and a link that reaches the device is read back to the one it stands for.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Task.h"
#include "platform/Result.h"

namespace platform {

class DynamicLinks {
public:
    virtual ~DynamicLinks() = default;

    // A short link to `longLink`, or why there is none (the request failed or was cancelled).
    virtual engine::Task<Result<std::string>> GetShortLink(std::string longLink) = 0;
    // The link that a received one stands for: a short link of this service is followed to its long link,
    // and a long link gives the link it carries; any other link, or one that can't be followed, comes back
    // as it was received.
    virtual engine::Task<std::string> ReadLink(std::string link) = 0;

    // The percent-decoded "link" parameter of a long link's query; none when it has no such parameter.
    static std::optional<std::string> CarriedLink(std::string_view longLink);
};

// The service over spades-server's short links, at the server's address.
std::unique_ptr<DynamicLinks> MakeServerDynamicLinks(std::string server);

}  // namespace platform
