/*
 * Turns the game's calls into relay requests and the relay's events into listener calls, while
 * keeping its own copy of the channels, watched friends and open round trips. Requests are written
 * as text here and passed to the socket worker; what comes back waits in the worker's queue until
 * Service drains it. Each connection has a generation number, raised by Disconnect, and arrivals
 * stamped with another number are skipped. Connect comes first, and ordinary requests go out only
 * after the relay's RelayConnected event has passed through Service.
 */
#include "platform/relay/RelayClient.h"

#include <algorithm>
#include <utility>

#include "common/Overloaded.h"
#include "platform/relay/RelaySocketWorker.h"
#include "protocol/RelayLimits.h"

namespace platform {

using namespace protocol;

RelayClient::RelayClient(RelayClientListener& listener)
    : listener(listener), worker(std::make_unique<RelaySocketWorker>()) {}

// Defined here because unique_ptr needs the complete RelaySocketWorker to delete it, and the
// header only declares that class.
RelayClient::~RelayClient() = default;

void RelayClient::Connect(RelayClientSettings settings) {
    // This also raises the generation, so Open below gets an unused number, and it empties
    // friends: users to be watched from the start are added after Connect, not before.
    Disconnect();
    state = State::Connecting;
    // The region is copied, not moved, because it is still needed below. This frame goes straight
    // to the worker, since Send drops everything until the state is Connected.
    const std::string first = WriteRelayRequest(
        RelayConnect{std::move(settings.appId), std::move(settings.appVersion), std::move(settings.user),
                     std::move(settings.secret), settings.region, std::move(settings.token)});
    region = std::move(settings.region);
    worker->Open(generation, std::move(settings.url), first);
}

void RelayClient::Disconnect() {
    if (state != State::Idle) {
        // Must come before the increment, because the worker closes only a socket that carries the
        // number given here. With generation 4, Close(4) is queued and the next Open uses 5.
        worker->Close(generation);
    }
    // Whatever the old connection still says is not delivered.
    ++generation;
    state = State::Idle;
    channels.clear();
    friends.clear();
    // No pong can be delivered for these any more. The state is already Idle, so a RoundTrip asked
    // for meanwhile gives false at once and does not add to the map being walked.
    for (auto& [id, task] : roundTrips) {
        task.Complete(false);
    }
    roundTrips.clear();
}

// A request that cannot go out is dropped without telling the caller. A frame of exactly
// kMaxFrameBytes is still sent.
void RelayClient::Send(const RelayRequest& request) {
    std::string text = WriteRelayRequest(request);
    // The relay would refuse it; the message is one the game should never have made.
    if (state != State::Connected || text.size() > RelayLimits::kMaxFrameBytes) {
        return;
    }
    worker->Send(generation, std::move(text));
}

// The channel is held only once the relay's acceptance reaches Deliver; until then Subscribers
// gives none for it.
void RelayClient::Subscribe(const std::string& channel, int limit) {
    Send(RelaySubscribe{channel, limit});
}

void RelayClient::Unsubscribe(const std::vector<std::string>& names) {
    Send(RelayUnsubscribe{names});
}

void RelayClient::Publish(const std::string& channel, const nlohmann::ordered_json& message) {
    Send(RelayPublish{channel, message});
}

void RelayClient::SendPrivate(const std::string& user, const nlohmann::ordered_json& message) {
    Send(RelaySendPrivate{user, message});
}

// The list is kept even when Send drops the request, and Deliver sends it whole on connecting.
// Only the kept list is free of duplicates; the request names the users as given.
void RelayClient::AddFriends(const std::vector<std::string>& users) {
    for (const std::string& user : users) {
        if (std::ranges::find(friends, user) == friends.end()) {
            friends.push_back(user);
        }
    }
    Send(RelayFriends{users, {}});
}

void RelayClient::RemoveFriends(const std::vector<std::string>& users) {
    std::erase_if(friends,
                  [&](const std::string& user) { return std::ranges::find(users, user) != users.end(); });
    Send(RelayFriends{{}, users});
}

void RelayClient::SetStatus(int status) {
    Send(RelaySetStatus{status});
}

engine::Task<bool> RelayClient::RoundTrip() {
    if (state != State::Connected) {
        return engine::Task<bool>::Completed(false);
    }
    // Ids keep counting across reconnects, so one used on an earlier connection is not given out
    // again.
    const std::int64_t id = ++lastRoundTrip;
    engine::Task<bool> task;
    roundTrips.emplace(id, task);
    Send(RelayPing{id});
    return task;
}

std::optional<std::vector<std::string>> RelayClient::Subscribers(const std::string& channel) const {
    const auto found = channels.find(channel);
    if (found == channels.end()) {
        return std::nullopt;
    }
    // A held channel without subscribers gives an empty list, not none.
    return found->second;
}

std::vector<std::string> RelayClient::Channels() const {
    std::vector<std::string> names;
    for (const auto& [name, subscribers] : channels) {
        names.push_back(name);
    }
    return names;
}

void RelayClient::Service() {
    // Take empties the queue in one go, so callbacks run without the worker's lock, and what
    // arrives meanwhile waits for the next call.
    for (RelayArrival& arrival : worker->Take()) {
        // A listener may reconnect from inside a callback; the rest of the old connection's news is dropped.
        if (arrival.generation != generation) {
            continue;
        }
        if (arrival.kind == RelayArrival::Kind::Closed) {
            Ended();
        } else {
            // Arrivals of kind Event carry an event; only Closed ones leave it empty.
            Deliver(*arrival.event);
        }
    }
}

void RelayClient::Ended() {
    // Cleared before the listener hears of it, so that a Connect made inside OnDisconnected is not
    // torn down again.
    Disconnect();
    listener.OnDisconnected();
}

// Kept state is updated before the listener is called, so a callback that asks for Subscribers or
// IsConnected sees the result of the event it is told about.
void RelayClient::Deliver(const RelayEvent& event) {
    std::visit(
        common::Overloaded{
            [&](const RelayConnected& e) {
                // Set first, because the Send below and requests made inside OnConnected would be
                // dropped in any other state.
                state = State::Connected;
                region = e.region;
                // Friends named while the connection was on its way are watched from the start.
                if (!friends.empty()) {
                    Send(RelayFriends{friends, {}});
                }
                listener.OnConnected(e.user, e.region);
            },
            [&](const RelaySubscribed& e) {
                if (e.ok) {
                    // Replaces the whole list, so subscribing again leaves no stale names.
                    channels[e.channel] = e.subscribers;
                }
                listener.OnSubscribed(e.channel, e.ok);
            },
            [&](const RelayUnsubscribed& e) {
                for (const std::string& name : e.channels) {
                    channels.erase(name);
                }
                listener.OnUnsubscribed(e.channels);
            },
            [&](const RelayJoined& e) {
                const auto found = channels.find(e.channel);
                if (found != channels.end()) {
                    found->second.push_back(e.user);
                }
                listener.OnUserSubscribed(e.channel, e.user);
            },
            [&](const RelayLeft& e) {
                const auto found = channels.find(e.channel);
                if (found != channels.end()) {
                    std::erase(found->second, e.user);
                }
                listener.OnUserUnsubscribed(e.channel, e.user);
            },
            [&](const RelayChannelMessage& e) { listener.OnChannelMessage(e.channel, e.sender, e.message); },
            [&](const RelayPrivateMessage& e) { listener.OnPrivateMessage(e.from, e.message); },
            [&](const RelayStatusUpdate& e) { listener.OnStatusUpdate(e.user, e.status); },
            [&](const RelayPong& e) {
                // A pong with an unknown id is ignored.
                const auto found = roundTrips.find(e.id);
                if (found != roundTrips.end()) {
                    found->second.Complete(true);
                    roundTrips.erase(found);
                }
            },
            [&](const RelayProbe&) {},
            [&](const RelayError& e) { listener.OnRefused(e); },
        },
        event);
}

}  // namespace platform
