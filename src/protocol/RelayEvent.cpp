/*
 * Turns relay event frames into RelayEvent values and back, with one table serving both
 * directions. ReadRelayEvent hands the text and kKinds to ReadFrameOf, which parses it, picks a
 * reader by "op" and gives it a RelayFields over the parsed frame; the reader pulls its fields and
 * ends in Finish, which yields the event or the first fault. WriteRelayEvent goes the other way:
 * the variant's index picks the "op" and Writer supplies the remaining fields. A new kind of event
 * needs its variant alternative, its table row at the same position and its Writer overload
 * together.
 */
#include "protocol/RelayEvent.h"

#include <algorithm>
#include <array>
#include <utility>

#include "protocol/RelayFields.h"
#include "protocol/RelayLimits.h"

namespace protocol {

using nlohmann::ordered_json;

namespace {

using Limits = RelayLimits;

// A relay's subscriber list is bounded by its largest channel.
constexpr std::size_t kMaxListed = Limits::kMaxSubscriberLimit;

// Reading goes on after a bad field because the field readers return placeholders; Finish then
// discards the half-filled event.
Checked<RelayEvent> ReadConnected(RelayFields& fields) {
    RelayConnected event;
    event.user = fields.Name("user");
    event.region = fields.Text("region", 1, Limits::kMaxShortTextBytes);
    return fields.Finish<RelayEvent>(std::move(event));
}

Checked<RelayEvent> ReadSubscribed(RelayFields& fields) {
    RelaySubscribed event;
    event.channel = fields.Name("channel");
    event.ok = fields.Bool("ok");
    // A missing or non-boolean "ok" reads as false and lands in the refusal branch. Only the first
    // fault is kept, so the error still names "ok" and not "reason".
    if (event.ok) {
        event.subscribers = fields.Names("subscribers", kMaxListed);
    } else {
        event.reason = fields.Text("reason", 1, Limits::kMaxShortTextBytes);
    }
    return fields.Finish<RelayEvent>(std::move(event));
}

Checked<RelayEvent> ReadUnsubscribed(RelayFields& fields) {
    RelayUnsubscribed event{fields.Names("channels", Limits::kMaxChannelsPerConnection)};
    return fields.Finish<RelayEvent>(std::move(event));
}

// A subscriber who joined or left a channel: the same two fields.
template <class Notice>
Checked<RelayEvent> ReadMembership(RelayFields& fields) {
    Notice event;
    event.channel = fields.Name("channel");
    event.user = fields.Name("user");
    return fields.Finish<RelayEvent>(std::move(event));
}

Checked<RelayEvent> ReadChannelMessage(RelayFields& fields) {
    RelayChannelMessage event;
    event.channel = fields.Name("channel");
    event.sender = fields.Name("sender");
    event.message = fields.Object("message");
    return fields.Finish<RelayEvent>(std::move(event));
}

Checked<RelayEvent> ReadPrivateMessage(RelayFields& fields) {
    RelayPrivateMessage event;
    event.from = fields.Name("from");
    event.message = fields.Object("message");
    return fields.Finish<RelayEvent>(std::move(event));
}

Checked<RelayEvent> ReadStatusUpdate(RelayFields& fields) {
    RelayStatusUpdate event;
    event.user = fields.Name("user");
    event.status = static_cast<int>(fields.Integer("status", 0, Limits::kMaxStatus));
    return fields.Finish<RelayEvent>(std::move(event));
}

Checked<RelayEvent> ReadPong(RelayFields& fields) {
    // An absent id becomes 0. An id of the wrong kind becomes 0 here too, but its recorded fault
    // makes Finish return an error instead of the pong.
    RelayPong event{fields.OptionalInteger("id").value_or(0)};
    return fields.Finish<RelayEvent>(event);
}

Checked<RelayEvent> ReadProbe(RelayFields& fields) {
    return fields.Finish<RelayEvent>(RelayProbe{});
}

Checked<RelayEvent> ReadError(RelayFields& fields) {
    const std::string name = fields.Text("code", 1, Limits::kMaxShortTextBytes);
    // An unrecognised code name falls back to Malformed, so the event is still delivered with its
    // text. The text may be empty but must be present.
    RelayError event{RelayErrorFromName(name).value_or(RelayErrorCode::Malformed),
                     fields.Text("text", 0, Limits::kMaxFrameBytes)};
    // The explicit RelayEvent type wraps the error as an event first, so an error sent by the
    // relay counts as a successful read, distinct from the RelayError that reports a bad frame.
    return fields.Finish<RelayEvent>(std::move(event));
}

// The "op" of each event; the index in the table is the event's index in RelayEvent.
constexpr FrameKinds<RelayEvent> kKinds{{
    {"connected", ReadConnected},
    {"subscribed", ReadSubscribed},
    {"unsubscribed", ReadUnsubscribed},
    {"joined", ReadMembership<RelayJoined>},
    {"left", ReadMembership<RelayLeft>},
    {"message", ReadChannelMessage},
    {"private", ReadPrivateMessage},
    {"status", ReadStatusUpdate},
    {"pong", ReadPong},
    {"ping", ReadProbe},
    {"error", ReadError},
}};

// Gives each event's fields without "op", which WriteFrameOf has already placed first. The keys
// must match those the readers ask for, and they appear in the frame in the order listed here.
struct Writer {
    ordered_json operator()(const RelayConnected& e) const {
        return {{"user", e.user}, {"region", e.region}};
    }
    ordered_json operator()(const RelaySubscribed& e) const {
        ordered_json fields{{"channel", e.channel}, {"ok", e.ok}};
        // Only the field that ReadSubscribed will ask for is written; the other one is left out
        // even if it is filled.
        if (e.ok) {
            fields["subscribers"] = e.subscribers;
        } else {
            fields["reason"] = e.reason;
        }
        return fields;
    }
    ordered_json operator()(const RelayUnsubscribed& e) const { return {{"channels", e.channels}}; }
    ordered_json operator()(const RelayJoined& e) const { return {{"channel", e.channel}, {"user", e.user}}; }
    ordered_json operator()(const RelayLeft& e) const { return {{"channel", e.channel}, {"user", e.user}}; }
    // Taken by value, so that a message written once is moved, not copied.
    ordered_json operator()(RelayChannelMessage e) const {
        return {{"channel", std::move(e.channel)},
                {"sender", std::move(e.sender)},
                {"message", std::move(e.message)}};
    }
    ordered_json operator()(RelayPrivateMessage e) const {
        return {{"from", std::move(e.from)}, {"message", std::move(e.message)}};
    }
    ordered_json operator()(const RelayStatusUpdate& e) const {
        return {{"user", e.user}, {"status", e.status}};
    }
    ordered_json operator()(const RelayPong& e) const { return {{"id", e.id}}; }
    ordered_json operator()(const RelayProbe&) const { return ordered_json::object(); }
    ordered_json operator()(const RelayError& e) const {
        return {{"code", RelayErrorName(e.code)}, {"text", e.text}};
    }
};

}  // namespace

Checked<RelayEvent> ReadRelayEvent(std::string_view text) {
    return ReadFrameOf<RelayEvent>(text, Limits::kMaxEventBytes, kKinds, "an event");
}

std::string WriteRelayEvent(RelayEvent event) {
    // The move lets the by-value Writer overloads take over the message objects. The final dump
    // throws if a string is not valid UTF-8.
    return WriteFrameOf(std::move(event), kKinds, Writer{});
}

}  // namespace protocol
