#pragma once
// What the relay tells a device, one plain struct per kind of event, with the reader that checks a
// received frame and the writer that makes one.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/RelayError.h"

namespace protocol {

// The connect request was accepted; every other request may follow.
struct RelayConnected {
    std::string user;
    std::string region;
};

// The result of a subscribe request. When accepted, the channel's subscribers in the order they joined,
// this one included.
struct RelaySubscribed {
    std::string channel;
    bool ok = false;
    std::string reason;  // when refused: "full" or "too-many-channels"
    std::vector<std::string> subscribers;
};

struct RelayUnsubscribed {
    std::vector<std::string> channels;
};

// Another user joined or left a channel that this connection holds.
struct RelayJoined {
    std::string channel;
    std::string user;
};

struct RelayLeft {
    std::string channel;
    std::string user;
};

// A channel's message, as every subscriber receives it, the sender included.
struct RelayChannelMessage {
    std::string channel;
    std::string sender;
    nlohmann::ordered_json message;
};

struct RelayPrivateMessage {
    std::string from;
    nlohmann::ordered_json message;
};

// A watched user's presence, when it is first watched and whenever it changes.
struct RelayStatusUpdate {
    std::string user;
    int status = 0;
};

struct RelayPong {
    std::int64_t id = 0;
};

// The relay has heard nothing from this connection for a while and wants an answer.
struct RelayProbe {};

using RelayEvent = std::variant<RelayConnected, RelaySubscribed, RelayUnsubscribed, RelayJoined, RelayLeft,
                                RelayChannelMessage, RelayPrivateMessage, RelayStatusUpdate, RelayPong,
                                RelayProbe, RelayError>;

// Reasons for a refused subscription.
inline constexpr std::string_view kRelayChannelFull = "full";
inline constexpr std::string_view kRelayTooManyChannels = "too-many-channels";

Checked<RelayEvent> ReadRelayEvent(std::string_view text);
std::string WriteRelayEvent(RelayEvent event);

}  // namespace protocol
