/*
 * Turns request frames into RelayRequest values and back, mirroring the handling of events but
 * with its own "op" table. ReadRelayRequest selects a reader from kKinds by name, and that reader
 * checks its fields and finishes with a request or the first fault. WriteRelayRequest selects the
 * name by the variant's index and has Writer add the fields. Some names, such as "ping" and
 * "pong", also occur among the events with other meanings, so a frame must be read by the function
 * for its direction.
 */
#include "protocol/RelayRequest.h"

#include <algorithm>
#include <array>
#include <utility>

#include "protocol/RelayFields.h"
#include "protocol/RelayLimits.h"

namespace protocol {

using nlohmann::ordered_json;

namespace {

using Limits = RelayLimits;

Checked<RelayRequest> ReadConnect(RelayFields& fields) {
    RelayConnect request;
    request.app = fields.Text("app", 1, Limits::kMaxShortTextBytes);
    request.version = fields.Text("version", 1, Limits::kMaxShortTextBytes);
    request.user = fields.Name("user");
    // The secret has a lower bound as well: 15 bytes are refused, 16 to 128 pass.
    request.secret = fields.Text("secret", Limits::kMinSecretBytes, Limits::kMaxSecretBytes);
    request.region = fields.Text("region", 1, Limits::kMaxShortTextBytes);
    // Absent gives an empty token, but a token that is present must have at least one byte.
    request.token = fields.OptionalText("token", 1, Limits::kMaxSecretBytes);
    return fields.Finish<RelayRequest>(std::move(request));
}

Checked<RelayRequest> ReadSubscribe(RelayFields& fields) {
    RelaySubscribe request;
    request.channel = fields.Name("channel");
    // Zero is refused, so an accepted channel limit lies between 1 and 16 and fits an int.
    request.limit = static_cast<int>(fields.Integer("limit", 1, Limits::kMaxSubscriberLimit));
    return fields.Finish<RelayRequest>(std::move(request));
}

Checked<RelayRequest> ReadUnsubscribe(RelayFields& fields) {
    RelayUnsubscribe request{fields.Names("channels", Limits::kMaxChannelsPerConnection)};
    return fields.Finish<RelayRequest>(std::move(request));
}

Checked<RelayRequest> ReadPublish(RelayFields& fields) {
    RelayPublish request;
    request.channel = fields.Name("channel");
    // Only the outer kind is checked: any JSON object passes, an empty one included, and its
    // contents are left to whoever uses the message.
    request.message = fields.Object("message");
    return fields.Finish<RelayRequest>(std::move(request));
}

Checked<RelayRequest> ReadSendPrivate(RelayFields& fields) {
    RelaySendPrivate request;
    request.to = fields.Name("to");
    request.message = fields.Object("message");
    return fields.Finish<RelayRequest>(std::move(request));
}

Checked<RelayRequest> ReadFriends(RelayFields& fields) {
    RelayFriends request;
    // Either list may be absent, and a request with neither still passes with both empty. The
    // bound of 256 holds for each list separately, and a name found in both is not refused here.
    request.add = fields.OptionalNames("add", Limits::kMaxFriendsPerConnection);
    request.remove = fields.OptionalNames("remove", Limits::kMaxFriendsPerConnection);
    return fields.Finish<RelayRequest>(std::move(request));
}

Checked<RelayRequest> ReadSetStatus(RelayFields& fields) {
    RelaySetStatus request{static_cast<int>(fields.Integer("status", 0, Limits::kMaxStatus))};
    return fields.Finish<RelayRequest>(request);
}

Checked<RelayRequest> ReadPing(RelayFields& fields) {
    // Without an id the ping carries 0, the same value as an explicit 0, so the two cannot be told
    // apart afterwards.
    RelayPing request{fields.OptionalInteger("id").value_or(0)};
    return fields.Finish<RelayRequest>(request);
}

Checked<RelayRequest> ReadProbeAnswer(RelayFields& fields) {
    return fields.Finish<RelayRequest>(RelayProbeAnswer{});
}

// The "op" of each request; the index in the table is the request's index in RelayRequest.
constexpr FrameKinds<RelayRequest> kKinds{{
    {"connect", ReadConnect},
    {"subscribe", ReadSubscribe},
    {"unsubscribe", ReadUnsubscribe},
    {"publish", ReadPublish},
    {"private", ReadSendPrivate},
    {"friends", ReadFriends},
    {"status", ReadSetStatus},
    {"ping", ReadPing},
    {"pong", ReadProbeAnswer},
}};

struct Writer {
    ordered_json operator()(const RelayConnect& r) const {
        ordered_json fields{{"app", r.app},
                            {"version", r.version},
                            {"user", r.user},
                            {"secret", r.secret},
                            {"region", r.region}};
        // An empty token has to be left out rather than written as "", because ReadConnect would
        // refuse it for being shorter than one byte.
        if (!r.token.empty()) {
            fields["token"] = r.token;
        }
        return fields;
    }
    ordered_json operator()(const RelaySubscribe& r) const {
        return {{"channel", r.channel}, {"limit", r.limit}};
    }
    ordered_json operator()(const RelayUnsubscribe& r) const { return {{"channels", r.channels}}; }
    ordered_json operator()(const RelayPublish& r) const {
        return {{"channel", r.channel}, {"message", r.message}};
    }
    ordered_json operator()(const RelaySendPrivate& r) const {
        return {{"to", r.to}, {"message", r.message}};
    }
    // Empty lists are written too; the reader takes them the same way as absent ones.
    ordered_json operator()(const RelayFriends& r) const { return {{"add", r.add}, {"remove", r.remove}}; }
    ordered_json operator()(const RelaySetStatus& r) const { return {{"status", r.status}}; }
    ordered_json operator()(const RelayPing& r) const { return {{"id", r.id}}; }
    ordered_json operator()(const RelayProbeAnswer&) const { return ordered_json::object(); }
};

}  // namespace

Checked<RelayRequest> ReadRelayRequest(std::string_view text) {
    return ReadFrameOf<RelayRequest>(text, Limits::kMaxFrameBytes, kKinds, "a request");
}

std::string WriteRelayRequest(const RelayRequest& request) {
    // The request is only borrowed, so its strings and message are copied into the frame. Limits
    // are applied on reading, not here: a subscriber limit of 17 would be written and then refused
    // by ReadRelayRequest.
    return WriteFrameOf(request, kKinds, Writer{});
}

}  // namespace protocol
