/*
 * Carries the game's rooms and messages over one relay client. Requests go out through the client,
 * and its answers come back through the listener methods as Update services it. IsConnected and
 * connecting together keep a second connection from being started, while RoomName and channel
 * together decide whether a channel message still concerns the game.
 */
#include "multiplayer/ChatRelayHandler.h"

#include <algorithm>
#include <array>
#include <random>

#include <fmt/format.h>

#include "engine/Log.h"

namespace spades {

ChatRelayHandler::ChatRelayHandler(ChatRelaySettings settings) : settings(std::move(settings)) {}

ChatRelayHandler::~ChatRelayHandler() = default;

std::string ChatRelayHandler::NewRoomName() {
    // Not from the game's seeded source: every device draws the same numbers from that one, and two tables
    // must never get the same room.
    std::random_device device;
    std::array<unsigned, 4> words{};
    for (unsigned& word : words) {
        word = device();
    }
    // Lays the words out as a version 4 UUID: the third group starts with a fixed 4, and the
    // fourth has its top two bits set to 10. An upper half of ffff becomes bfff and 0000 becomes
    // 8000.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", words[0], words[1] >> 16,
                       words[1] & 0xfff, (words[2] >> 16 & 0x3fff) | 0x8000, words[2] & 0xffff, words[3]);
}

void ChatRelayHandler::Update() {
    HandOnArrivals();
}

void ChatRelayHandler::HandOnArrivals() {
    if (client) {
        client->Service();
    }
}

void ChatRelayHandler::OnDestroy() {
    // Set first, so that a reconnect still waiting in ConnectAfterDisconnect finds it and does not
    // connect again.
    isDestroyed = true;
    if (client) {
        client->Disconnect();
    }
}

// An unforced call does nothing while a connection is up or under way; a forced one drops it and
// starts over. The region argument is ignored in favour of the one in the settings.
void ChatRelayHandler::ConnectToServer(bool forcedReConnect, const std::string&) {
    if (isDestroyed || (!forcedReConnect && (IsConnected || connecting))) {
        return;
    }
    if (client) {
        Friends.clear();
        client->Disconnect();
    } else {
        // The listener base is private, so the conversion has to be made here, inside the class;
        // make_unique could not do it.
        platform::RelayClientListener& listener = *this;
        client = std::make_unique<platform::RelayClient>(listener);
    }
    const RelayIdentity identity = settings.identity ? settings.identity() : RelayIdentity{};
    // Kept so that OnPrivateMessage can recognise this device's own messages.
    UserId = identity.user;
    connecting = true;
    client->Connect({.url = settings.url,
                     .appId = settings.appId,
                     .appVersion = settings.appVersion,
                     .user = identity.user,
                     .secret = settings.secret,
                     .region = settings.region,
                     .token = identity.token});
}

// Without a client the list is just remembered in UserFriendIds.
void ChatRelayHandler::AddFriends(const std::vector<std::string>& friends) {
    UserFriendIds = friends;
    if (client) {
        client->AddFriends(friends);
    }
}

void ChatRelayHandler::RemoveFriends(const std::vector<std::string>& friends) {
    if (client) {
        client->RemoveFriends(friends);
    }
    MultiplayerHandler::RemoveFriends(friends);
}

void ChatRelayHandler::WhenConnected(std::function<void()> action) {
    // Stored before connecting, so that OnConnected finds it however soon it is called.
    onConnectEvent = std::move(action);
    ConnectToServer(false, {});
}

void ChatRelayHandler::SendPrivateMessage(const std::string& userId, const Json& message) {
    if (client) {
        client->SendPrivate(userId, message);
    }
}

void ChatRelayHandler::SendPublicMessage(const Json& message, bool checkForPlayersCount) {
    // Nothing is sent without a member list or a room name. With checkForPlayersCount, a room
    // holding one member is skipped too, as nobody else would hear it.
    const auto members = PlayersInRoom();
    if (!members || RoomName.empty() || (checkForPlayersCount && members->size() <= 1)) {
        return;
    }
    client->Publish(RoomName, message);
}

// Forgets the room at once, and a tenth of a second later makes a fresh connection through the
// forced ConnectToServer, so the device does not stay offline.
void ChatRelayHandler::Disconnect() {
    RoomName.clear();
    MasterUserId.clear();
    JoinedCode.clear();
    StartSequence(ConnectAfterDisconnect());
}

engine::Sequence ChatRelayHandler::ConnectAfterDisconnect() {
    co_await engine::RealSeconds{kReconnectDelay};
    // Checked after the wait, because the handler may have been destroyed during it.
    if (!isDestroyed) {
        channel.reset();
        ConnectToServer(true, {});
    }
}

// The game drops the connection itself, so nothing hears of it as a loss; the next request for a room
// connects again.
void ChatRelayHandler::DisconnectImmediately() {
    if (client) {
        client->Disconnect();
        client.reset();
    }
    IsConnected = false;
    // Left set, this would make the next unforced ConnectToServer return without connecting.
    connecting = false;
    channel.reset();
}

engine::Task<bool> ChatRelayHandler::RoundTrip() {
    return client ? client->RoundTrip() : engine::Task<bool>::Completed(false);
}

void ChatRelayHandler::OnConnected(const std::string& user, const std::string& region) {
    engine::Log::Info("OnConnectedChat {} {}", user, region);
    IsConnected = true;
    connecting = false;
    client->SetStatus(kStatusOnline);
    if (onConnectEvent) {
        // Emptied before it runs, so that an action which calls WhenConnected again does not have
        // its new action wiped.
        const auto action = std::exchange(onConnectEvent, {});
        action();
    }
    OnConnectedEvent.Raise();
}

void ChatRelayHandler::OnDisconnected() {
    engine::Log::Info("OnDisconnectedChat");
    connecting = false;
    channel.reset();
    // Takes the old value while clearing it, so an attempt that failed before it connected raises
    // no loss.
    const bool wasConnected = std::exchange(IsConnected, false);
    if (wasConnected) {
        OnDeviceDisconnected.Raise();
    }
}

void ChatRelayHandler::OnSubscribed(const std::string& name, bool accepted) {
    engine::Log::Info("OnSubscribed: {} {}", name, accepted);
    if (onSubscribeEvent) {
        // The handler may start another subscription, which replaces it while it runs.
        const auto handler = onSubscribeEvent;
        handler(name, accepted);
    }
}

void ChatRelayHandler::OnUnsubscribed(const std::vector<std::string>& channels) {
    engine::Log::Info("OnUnsubscribed: {}", fmt::join(channels, " "));
}

// Only the current room speaks to the game: a channel this device has left, or one it never meant to
// stay in, has nothing to say to it.
void ChatRelayHandler::OnChannelMessage(const std::string& name, const std::string& sender,
                                        const Json& message) {
    // An empty channel compares unequal to every name, so messages are dropped while no channel is
    // held.
    if (name == RoomName && channel == name) {
        HandleMessage(sender, message);
    }
}

void ChatRelayHandler::OnPrivateMessage(const std::string& sender, const Json& message) {
    if (sender != UserId) {
        HandleMessage(sender, message);
    }
}

void ChatRelayHandler::OnStatusUpdate(const std::string& user, int status) {
    Friends[user] = status;
    OnUserStatusEvent.Raise(user, status);
}

void ChatRelayHandler::OnUserSubscribed(const std::string& name, const std::string& user) {
    if (name == RoomName) {
        OnPlayerJoinedOrLeft.Raise(user, true);
    }
}

void ChatRelayHandler::OnUserUnsubscribed(const std::string& name, const std::string& user) {
    if (name != RoomName) {
        return;
    }
    // Comes before the event, so that its listeners already see the new master.
    HandOverIfMasterLeft(user);
    OnPlayerJoinedOrLeft.Raise(user, false);
}

// Every device picks the new master by itself from its own list of the room, so all pick alike: the first
// remaining member in text order that may take over.
void ChatRelayHandler::HandOverIfMasterLeft(const std::string& user) {
    if (user != MasterUserId) {
        return;
    }
    // Counts the departure even when nobody can take over.
    ++MasterDepartures;
    std::vector<std::string> members = PlayersInRoom().value_or(std::vector<std::string>{});
    // Sorted because devices may hold the list in different orders: from "b7" and "a9" every
    // device tries "a9" first.
    std::ranges::sort(members);
    const auto next = std::ranges::find_if(
        members, [this](const std::string& member) { return !MasterCandidate || MasterCandidate(member); });
    // With no suitable member, MasterUserId keeps the id of the one who left.
    if (next == members.end()) {
        return;
    }
    MasterUserId = *next;
    engine::Log::Info("Master is: {}", MasterUserId);
    // Just the device that has become master asks for the missing profiles.
    if (IsMaster()) {
        AskMissingProfiles();
    }
}

void ChatRelayHandler::OnRefused(const protocol::RelayError& error) {
    engine::Log::Warning("The relay refused a request: {}", protocol::RelayErrorName(error.code));
}

}  // namespace spades
