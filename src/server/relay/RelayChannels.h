#pragma once
// The relay's channels: who holds each one, in the order they joined, under a subscriber limit fixed when
// the channel was made. A channel exists while somebody holds it.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "server/RelayLink.h"

namespace server {

struct RelaySubscriber {
    ConnectionId connection = 0;
    std::string user;
};

class RelayChannels {
public:
    enum class JoinResult { Joined, AlreadyHeld, Full };

    // Makes the channel with the given limit when it does not exist; an existing one keeps its own.
    JoinResult Join(std::string_view channel, int limit, ConnectionId connection, std::string_view user);
    // False when the connection did not hold the channel. The last one out ends the channel.
    bool Leave(std::string_view channel, ConnectionId connection);

    // The subscribers in the order they joined; empty when the channel does not exist.
    std::span<const RelaySubscriber> Subscribers(std::string_view channel) const;
    bool Holds(std::string_view channel, ConnectionId connection) const;
    std::size_t Count() const { return channels.size(); }

private:
    struct Channel {
        std::size_t limit = 0;
        std::vector<RelaySubscriber> subscribers;
    };

    // Looks names up without making a string of each.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    std::unordered_map<std::string, Channel, NameHash, std::equal_to<>> channels;
};

}  // namespace server
