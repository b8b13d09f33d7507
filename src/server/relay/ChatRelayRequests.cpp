// What the relay does with each request of a device.

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "common/Overloaded.h"
#include "protocol/RelayLimits.h"
#include "server/relay/ChatRelay.h"

namespace server {

using namespace protocol;

// Until Admitted has filled in from.user, a connect request and a probe answer are the only ones
// to get past this check; another request is refused with the close flag set. The handlers below
// lean on that: they put from.user into notices and messages without looking whether it is empty.
void ChatRelay::Handle(ConnectionId id, Connection& from, RelayRequest& request) {
    // A device whose id is still being checked may be probed meanwhile; its answer is only a sign of life.
    if (from.user.empty() && !std::holds_alternative<RelayConnect>(request) &&
        !std::holds_alternative<RelayProbeAnswer>(request)) {
        Refuse(id, {RelayErrorCode::NotConnected, "the first request must be \"connect\""}, true);
        return;
    }
    // The request is passed on as non-const because Publish moves the message out of it. A new
    // alternative of RelayRequest needs its lambda here.
    std::visit(common::Overloaded{
                   [&](const RelayConnect& r) { Connect(id, from, r); },
                   [&](const RelaySubscribe& r) { Subscribe(id, from, r); },
                   [&](const RelayUnsubscribe& r) { Unsubscribe(id, from, r); },
                   [&](RelayPublish& r) { Publish(id, from, r); },
                   [&](const RelaySendPrivate& r) { SendPrivate(id, from, r); },
                   [&](const RelayFriends& r) { ChangeFriends(id, from, r); },
                   [&](const RelaySetStatus& r) { SetStatus(from, r.status); },
                   [&](const RelayPing& r) { Deliver(id, RelayEvent{RelayPong{r.id}}); },
                   [&](const RelayProbeAnswer&) {},
               },
               request);
}

// The connection counts as connected once Admitted gets a favourable verdict, not when this
// returns. A second connect is refused without closing, whether the first was accepted or still
// waits; a wrong application id closes.
void ChatRelay::Connect(ConnectionId id, Connection& from, const RelayConnect& request) {
    if (!from.user.empty() || from.admitting) {
        Refuse(id, {RelayErrorCode::AlreadyConnected, "this connection is connected already"}, false);
        return;
    }
    if (request.app != settings.appId) {
        Refuse(id, {RelayErrorCode::UnknownApp, "this relay serves another application"}, true);
        return;
    }
    // Set before the call, because a verdict given before Admit returns has already cleared the
    // flag in Admitted; set afterwards, it would stay on. The callback holds the id and a copy of
    // the user instead of `from`, since the connection may be gone when the answer comes.
    from.admitting = true;
    admission.Admit({request.user, request.secret, request.token},
                    [this, id, user = request.user](RelayVerdict verdict) { Admitted(id, user, verdict); });
}

// Finishes what Connect began. It runs from the admission's callback, so it looks the connection
// up afresh by id and calls DropMarked itself once it has refused or welcomed the device.
void ChatRelay::Admitted(ConnectionId id, const std::string& user, RelayVerdict verdict) {
    // A verdict without a row here counts as admission, so a new refusing verdict must get its
    // row.
    static const std::pair<RelayVerdict, RelayError> kRefusals[] = {
        {RelayVerdict::UserTaken, {RelayErrorCode::UserTaken, "this user id belongs to another device"}},
        {RelayVerdict::Unauthenticated,
         {RelayErrorCode::Unauthenticated, "this user id is a player's: sign in and give the token"}},
        {RelayVerdict::Unavailable,
         {RelayErrorCode::Unavailable, "the relay cannot check ids now; try again"}},
    };
    const auto found = connections.find(id);
    // The device may have gone while its id was being checked.
    if (found == connections.end() || found->second.dropping) {
        return;
    }
    found->second.admitting = false;
    for (const auto& [refused, error] : kRefusals) {
        if (verdict == refused) {
            Refuse(id, error, true);
            DropMarked();
            return;
        }
    }
    // The same device or account connecting again replaces its older connection, whose channels are told
    // at once.
    const auto older = online.find(user);
    if (older != online.end()) {
        Drop(older->second, "replaced by a newer connection");
    }
    // Looked up and entered in `online` after Drop, so that the entry ends up naming the new
    // connection whatever Drop does to the maps. If "ann" is on connection 4 and connects again as
    // 9, 4 is dropped first and online["ann"] then becomes 9.
    Connection& from = connections.at(id);
    from.user = user;
    online[from.user] = id;
    Deliver(id, RelayEvent{RelayConnected{from.user, settings.region}});
    DropMarked();
}

void ChatRelay::Subscribe(ConnectionId id, Connection& from, const RelaySubscribe& request) {
    // A channel already held is exempt from the count: a connection at its limit may ask again for
    // one of its own, and just a further channel is turned away.
    const bool holds = channels.Holds(request.channel, id);
    if (!holds && from.channels.size() >= RelayLimits::kMaxChannelsPerConnection) {
        Deliver(id,
                RelayEvent{RelaySubscribed{request.channel, false, std::string(kRelayTooManyChannels), {}}});
        return;
    }
    const auto result = channels.Join(request.channel, request.limit, id, from.user);
    if (result == RelayChannels::JoinResult::Full) {
        Deliver(id, RelayEvent{RelaySubscribed{request.channel, false, std::string(kRelayChannelFull), {}}});
        return;
    }
    // Read after Join, so the list includes the asker. The others are told only of a real join,
    // not of a repeated request. Deliver queues or marks and leaves the channel alone, which keeps
    // the span valid during the loop.
    std::vector<std::string> subscribers;
    for (const RelaySubscriber& subscriber : channels.Subscribers(request.channel)) {
        subscribers.push_back(subscriber.user);
        if (result == RelayChannels::JoinResult::Joined && subscriber.connection != id) {
            Deliver(subscriber.connection, RelayEvent{RelayJoined{request.channel, from.user}});
        }
    }
    // Adding the name on Joined alone keeps it in the list once, as the count above needs.
    if (result == RelayChannels::JoinResult::Joined) {
        from.channels.push_back(request.channel);
    }
    Deliver(id, RelayEvent{RelaySubscribed{request.channel, true, {}, std::move(subscribers)}});
}

// The answer names just the channels that were really left. A connection holding "a" that asks to
// leave "a", "b" and "a" again gets back "a" once, since the other two erase nothing.
void ChatRelay::Unsubscribe(ConnectionId id, Connection& from, const RelayUnsubscribe& request) {
    std::vector<std::string> left;
    for (const std::string& channel : request.channels) {
        if (std::erase(from.channels, channel) > 0) {
            LeaveChannel(id, from, channel);
            left.push_back(channel);
        }
    }
    Deliver(id, RelayEvent{RelayUnsubscribed{std::move(left)}});
}

// The connection is taken out first, so the loop reaches those who stay; after the last one has
// left, the span is empty and nobody is told.
void ChatRelay::LeaveChannel(ConnectionId id, const Connection& from, std::string_view channel) {
    if (!channels.Leave(channel, id)) {
        return;
    }
    const std::string notice = WriteRelayEvent(RelayEvent{RelayLeft{std::string(channel), from.user}});
    for (const RelaySubscriber& subscriber : channels.Subscribers(channel)) {
        Deliver(subscriber.connection, notice);
    }
}

// The sender must hold the channel and gets its own message back along with the rest, so that it
// sees the same order as they do. A channel that does not exist has no subscribers and is refused
// the same way.
void ChatRelay::Publish(ConnectionId id, Connection& from, RelayPublish& request) {
    const auto subscribers = channels.Subscribers(request.channel);
    const auto isSender = [id](const RelaySubscriber& subscriber) { return subscriber.connection == id; };
    if (std::ranges::none_of(subscribers, isSender)) {
        Refuse(id, {RelayErrorCode::NotSubscribed, fmt::format("not subscribed to \"{}\"", request.channel)},
               false);
        return;
    }
    // The relay names the sender; nothing in the message can claim to be from somebody else. The message is
    // written once for all and moved, not copied, into the frame.
    const std::string text = WriteRelayEvent(
        RelayEvent{RelayChannelMessage{request.channel, from.user, std::move(request.message)}});
    for (const RelaySubscriber& subscriber : subscribers) {
        Deliver(subscriber.connection, text);
    }
}

// The sender gets no answer, whether the message was passed on or not.
void ChatRelay::SendPrivate(ConnectionId, Connection& from, const RelaySendPrivate& request) {
    // A message to a user who is not connected is lost, as it would be a moment after they left.
    const auto to = online.find(request.to);
    if (to != online.end()) {
        Deliver(to->second, RelayEvent{RelayPrivateMessage{from.user, request.message}});
    }
}

// Builds the new list on a copy, removals before additions, so a user named in both ends up
// watched. A name added twice is kept once.
void ChatRelay::ChangeFriends(ConnectionId id, Connection& from, const RelayFriends& request) {
    std::vector<std::string> friends = from.friends;
    for (const std::string& user : request.remove) {
        std::erase(friends, user);
    }
    for (const std::string& user : request.add) {
        if (std::ranges::find(friends, user) == friends.end()) {
            friends.push_back(user);
        }
    }
    // Checked before from.friends or the watchers are touched, so a refused request changes
    // nothing, its removals included. Removals make room first: a full list can swap one user for
    // another.
    if (friends.size() > RelayLimits::kMaxFriendsPerConnection) {
        Refuse(id,
               {RelayErrorCode::TooManyFriends,
                fmt::format("at most {} users may be watched", RelayLimits::kMaxFriendsPerConnection)},
               false);
        return;
    }
    // Keeps `watchers` the mirror of the friends lists. A user whom nobody watches any longer
    // loses the entry, so the map does not fill up with old names.
    for (const std::string& user : from.friends) {
        auto watching = watchers.find(user);
        if (watching != watchers.end() && std::ranges::find(friends, user) == friends.end()) {
            std::erase(watching->second, id);
            if (watching->second.empty()) {
                watchers.erase(watching);
            }
        }
    }
    // The entry is made even for a user who is offline, so that a later status finds its watchers.
    // Each connection is entered once, or TellWatchers would send it the same change twice.
    for (const std::string& user : friends) {
        std::vector<ConnectionId>& watching = watchers[user];
        if (std::ranges::find(watching, id) == watching.end()) {
            watching.push_back(id);
        }
    }
    from.friends = std::move(friends);
    // Everybody named is reported, watched before or not, so that a device learns where its friends stand.
    for (const std::string& user : request.add) {
        Deliver(id, RelayEvent{RelayStatusUpdate{user, StatusOf(user)}});
    }
}

void ChatRelay::SetStatus(Connection& from, int status) {
    if (status != from.status) {
        from.status = status;
        TellWatchers(from.user, status);
    }
}

// An id in `online` must also be in `connections`, or `at` throws; code that removes a connection
// has to keep the two in step.
int ChatRelay::StatusOf(const std::string& user) const {
    const auto connection = online.find(user);
    return connection == online.end() ? RelayStatus::kOffline : connections.at(connection->second).status;
}

void ChatRelay::TellWatchers(const std::string& user, int status) {
    const auto watching = watchers.find(user);
    if (watching == watchers.end()) {
        return;
    }
    const std::string notice = WriteRelayEvent(RelayEvent{RelayStatusUpdate{user, status}});
    for (const ConnectionId id : watching->second) {
        Deliver(id, notice);
    }
}

}  // namespace server
