#include "multiplayer/ChatRelayHandler.h"

#include <algorithm>
#include <array>
#include <random>

#include <fmt/format.h>

#include "engine/Log.h"

namespace spades {

namespace {

constexpr auto kRoom = "R";
constexpr auto kLobbyPrefix = "RandomMatchMaking_";
constexpr auto kTeamLobbyAlone = "RandomTeamMaking_1_";
constexpr auto kTeamLobbyWithPartner = "RandomTeamMaking_2_";

}  // namespace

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
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", words[0], words[1] >> 16,
                       words[1] & 0xfff, (words[2] >> 16 & 0x3fff) | 0x8000, words[2] & 0xffff, words[3]);
}

void ChatRelayHandler::Update() {
    if (client) {
        client->Service();
    }
}

void ChatRelayHandler::OnDestroy() {
    isDestroyed = true;
    if (client) {
        client->Disconnect();
    }
}

void ChatRelayHandler::ConnectToServer(bool forcedReConnect, const std::string&) {
    if (isDestroyed || (!forcedReConnect && (IsConnected || connecting))) {
        return;
    }
    if (client) {
        Friends.clear();
        client->Disconnect();
    } else {
        platform::RelayClientListener& listener = *this;
        client = std::make_unique<platform::RelayClient>(listener);
    }
    const RelayIdentity identity = settings.identity ? settings.identity() : RelayIdentity{};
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
    onConnectEvent = std::move(action);
    ConnectToServer(false, {});
}

void ChatRelayHandler::SendPrivateMessage(const std::string& userId, const Json& message) {
    if (client) {
        client->SendPrivate(userId, message);
    }
}

void ChatRelayHandler::SendPublicMessage(const Json& message, bool checkForPlayersCount) {
    const auto members = PlayersInRoom();
    if (!members || RoomName.empty() || (checkForPlayersCount && members->size() <= 1)) {
        return;
    }
    client->Publish(RoomName, message);
}

std::optional<std::vector<std::string>> ChatRelayHandler::PlayersInRoom() const {
    if (!channel || !client) {
        return std::nullopt;
    }
    return client->Subscribers(*channel);
}

int ChatRelayHandler::GetPlayersCountInCurrentRoom() const {
    const auto members = PlayersInRoom();
    return members ? static_cast<int>(members->size()) : 0;
}

std::string ChatRelayHandler::GetCloudRegion() const {
    return client ? client->Region() : std::string();
}

bool ChatRelayHandler::EndSearchIfAllConnected() {
    return GetPlayersCountInCurrentRoom() == kLobbyLimit;
}

void ChatRelayHandler::JoinRandomOrCreate(const std::string& type, int roomCounter) {
    if (!CanChat()) {
        WhenConnected([this, type, roomCounter] { JoinRandomOrCreate(type, roomCounter); });
        return;
    }
    // A lobby has a master of its own, its first device, or one that the roster names.
    MasterUserId.clear();
    SubscribeToLobby(kLobbyPrefix, roomCounter, type, kLobbyLimit);
}

void ChatRelayHandler::JoinRandomTeamMatchOrCreate(const std::string& partner, const std::string& type) {
    if (!CanChat()) {
        WhenConnected([this, partner, type] { JoinRandomTeamMatchOrCreate(partner, type); });
        return;
    }
    MasterUserId.clear();
    SubscribeToLobby(partner.empty() ? kTeamLobbyAlone : kTeamLobbyWithPartner, 1, type, kTeamLobbyLimit);
}

// A full lobby refuses the subscription, and the next number is tried at once.
void ChatRelayHandler::SubscribeToLobby(std::string prefix, int counter, std::string type, int limit) {
    const std::string name = fmt::format("{}{}_{}", prefix, counter, type);
    onSubscribeEvent = [this, prefix, counter, type, limit, name](const std::string& result, bool accepted) {
        if (result != name) {
            return;
        }
        if (!accepted) {
            SubscribeToLobby(prefix, counter + 1, type, limit);
            return;
        }
        RoomName = name;
        channel = name;
        JoinedCode.clear();
        // The first in a lobby is its master.
        if (GetPlayersCountInCurrentRoom() == 1) {
            MasterUserId = UserId;
        }
        OnRandomRoomJoined.Raise(name, counter);
    };
    client->Subscribe(name, limit);
}

void ChatRelayHandler::JoinNewRoomAndLeaveOlder(const std::string& room, std::function<void(bool)> callback) {
    if (!CanChat()) {
        WhenConnected([this, room, callback] { JoinNewRoomAndLeaveOlder(room, callback); });
        return;
    }
    onSubscribeEvent = [this, room, callback](const std::string&, bool accepted) {
        if (accepted) {
            channel = room;
            // A master that enters a room asks whoever it hasn't heard from.
            if (IsMaster()) {
                AskMissingProfiles();
            }
        } else {
            channel.reset();
        }
        if (callback) {
            callback(accepted);
        }
    };
    client->Subscribe(room, kRoomLimit);
    const std::string older = RoomName;
    RoomName = room;
    JoinedCode.clear();
    if (!older.empty() && older != room) {
        client->Unsubscribe({older});
    }
}

// Joining by code asks for a channel of one: a code that names no room makes one that nobody else can
// enter, and the join reports false.
void ChatRelayHandler::RejoinRoom(const std::string&, const std::string& name,
                                  std::function<void(bool)> callback) {
    // The region is always the one this device connects with, so a reconnect would not change it.
    if (!CanChat()) {
        WhenConnected([this, name, callback] { RejoinRoom({}, name, callback); });
        return;
    }
    MasterUserId.clear();
    onSubscribeEvent = [this, name, callback](const std::string& result, bool accepted) {
        bool withOthers = false;
        if (accepted) {
            RoomName = result;
            if (client->Subscribers(name)) {
                channel = name;
                JoinedCode = name;
                withOthers = GetPlayersCountInCurrentRoom() > 1;
            }
        }
        if (callback) {
            callback(withOthers);
        }
    };
    client->Subscribe(name, kCodeJoinLimit);
}

void ChatRelayHandler::UnSubscribeFromRoom(const std::string& room) {
    if (client) {
        client->Unsubscribe({room});
    }
}

void ChatRelayHandler::LeaveCurrentRoom() {
    MasterUserId.clear();
    RoomName.clear();
    JoinedCode.clear();
    channel.reset();
    if (client) {
        const std::vector<std::string> held = client->Channels();
        if (!held.empty()) {
            client->Unsubscribe(held);
        }
    }
}

void ChatRelayHandler::AskPlayerToJoinMatch(const std::string& player) {
    const Json message{{kRoom, NewRoomName()}};
    SendJoinRoomCommand(message);
    SendJoinRoomCommand(player, message);
}

bool ChatRelayHandler::DisconnectIfSinglePlayerOrSendSceneLoadCommand() {
    const int members = GetPlayersCountInCurrentRoom();
    if (!channel || members == 0) {
        return true;
    }
    if (members == 1) {
        Disconnect();
        return true;
    }
    SendLoadSceneCommand(Json{{kRoom, NewRoomName()}});
    return false;
}

void ChatRelayHandler::SendSceneLoadCommandToPlayer(const std::string& playerId) {
    const Json message{{kRoom, NewRoomName()}};
    SendLoadSceneCommand(playerId, message);
    SendLoadSceneCommand(message);
}

void ChatRelayHandler::Disconnect() {
    RoomName.clear();
    MasterUserId.clear();
    JoinedCode.clear();
    StartSequence(ConnectAfterDisconnect());
}

engine::Sequence ChatRelayHandler::ConnectAfterDisconnect() {
    co_await engine::RealSeconds{kReconnectDelay};
    if (!isDestroyed) {
        channel.reset();
        ConnectToServer(true, {});
    }
}

void ChatRelayHandler::DisconnectImmediately() {
    if (client) {
        client->Disconnect();
        client.reset();
    }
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
        const auto action = std::exchange(onConnectEvent, {});
        action();
    }
}

void ChatRelayHandler::OnDisconnected() {
    engine::Log::Info("OnDisconnectedChat");
    connecting = false;
    channel.reset();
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
    HandOverIfMasterLeft(user);
    OnPlayerJoinedOrLeft.Raise(user, false);
}

// Every device picks the new master by itself from its own list of the room, so all pick alike: the first
// remaining member in text order that may take over.
void ChatRelayHandler::HandOverIfMasterLeft(const std::string& user) {
    if (user != MasterUserId) {
        return;
    }
    ++MasterDepartures;
    std::vector<std::string> members = PlayersInRoom().value_or(std::vector<std::string>{});
    std::ranges::sort(members);
    const auto next = std::ranges::find_if(
        members, [this](const std::string& member) { return !MasterCandidate || MasterCandidate(member); });
    if (next == members.end()) {
        return;
    }
    MasterUserId = *next;
    engine::Log::Info("Master is: {}", MasterUserId);
    if (IsMaster()) {
        AskMissingProfiles();
    }
}

void ChatRelayHandler::OnRefused(const protocol::RelayError& error) {
    engine::Log::Warning("The relay refused a request: {}", protocol::RelayErrorName(error.code));
}

}  // namespace spades
