#pragma once
// What a device asks of the relay, one plain struct per kind of request, with the reader that checks a
// received frame and the writer that makes one.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/RelayError.h"

namespace protocol {

// The first request of every connection. A player's account id is accepted only with that account's
// sign-in token; any other user id belongs to the device secret that first used it.
struct RelayConnect {
    std::string app;
    std::string version;
    std::string user;
    std::string secret;
    std::string region;
    std::string token;  // empty when the device speaks under its own id
};

// Joins a channel, creating it with the given subscriber limit when it does not exist.
struct RelaySubscribe {
    std::string channel;
    int limit = 1;
};

struct RelayUnsubscribe {
    std::vector<std::string> channels;
};

// Sends a message to every subscriber of a channel that the sender holds, the sender included.
struct RelayPublish {
    std::string channel;
    nlohmann::ordered_json message;
};

struct RelaySendPrivate {
    std::string to;
    nlohmann::ordered_json message;
};

// Starts and stops watching users' presence.
struct RelayFriends {
    std::vector<std::string> add;
    std::vector<std::string> remove;
};

// Sets this user's own presence status, which the users watching it are told.
struct RelaySetStatus {
    int status = 0;
};

// Asks for a pong; it comes after everything that the relay sent this connection before it.
struct RelayPing {
    std::int64_t id = 0;
};

// The answer to the relay's probe of a quiet connection.
struct RelayProbeAnswer {};

using RelayRequest =
    std::variant<RelayConnect, RelaySubscribe, RelayUnsubscribe, RelayPublish, RelaySendPrivate, RelayFriends,
                 RelaySetStatus, RelayPing, RelayProbeAnswer>;

Checked<RelayRequest> ReadRelayRequest(std::string_view text);
std::string WriteRelayRequest(const RelayRequest& request);

}  // namespace protocol
