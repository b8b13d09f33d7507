// The rooms of the chat transport: random and team lobbies that fill in turn, the switch to a game
// room, joining by code, leaving, and the start commands.

#include <fmt/format.h>

#include "multiplayer/ChatRelayHandler.h"

namespace spades {

namespace {

constexpr auto kRoom = "R";
constexpr auto kLobbyPrefix = "RandomMatchMaking_";
constexpr auto kTeamLobbyAlone = "RandomTeamMaking_1_";
constexpr auto kTeamLobbyWithPartner = "RandomTeamMaking_2_";

}  // namespace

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

}  // namespace spades
