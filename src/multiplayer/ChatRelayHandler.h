#pragma once
// The online transport over the server's chat relay: a room is a channel, a public message a channel
// message, a request or answer between two devices a private message, and presence the relay's status
// of watched users.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Task.h"
#include "multiplayer/MultiplayerHandler.h"
#include "platform/relay/RelayClient.h"
#include "platform/relay/RelayClientListener.h"

namespace spades {

// Who this device speaks as on the relay: the signed-in account's id with its token, or the device id.
struct RelayIdentity {
    std::string user;
    std::string token;
};

struct ChatRelaySettings {
    std::string url;  // ws:// or wss:// ending in /relay
    std::string appId;
    std::string appVersion = "1.1.0";
    std::string region = "EU";
    std::string secret;  // the device's own
    std::function<RelayIdentity()> identity;
};

class ChatRelayHandler : public MultiplayerHandler, private platform::RelayClientListener {
public:
    static constexpr int kLobbyLimit = 4;
    static constexpr int kTeamLobbyLimit = 2;
    static constexpr int kRoomLimit = 4;
    static constexpr int kCodeJoinLimit = 1;
    static constexpr double kReconnectDelay = 0.1;

    explicit ChatRelayHandler(ChatRelaySettings settings);
    ~ChatRelayHandler() override;

    std::optional<std::vector<std::string>> PlayersInRoom() const override;
    std::string MultiplayerType() const override { return "RelayChat"; }
    void ConnectToServer(bool forcedReConnect, const std::string& region) override;
    void AddFriends(const std::vector<std::string>& friends) override;
    void RemoveFriends(const std::vector<std::string>& friends) override;
    void JoinRandomOrCreate(const std::string& type, int roomCounter) override;
    void JoinRandomTeamMatchOrCreate(const std::string& partner, const std::string& type) override;
    void UnSubscribeFromRoom(const std::string& room) override;
    void AskPlayerToJoinMatch(const std::string& player) override;
    bool EndSearchIfAllConnected() override;
    bool DisconnectIfSinglePlayerOrSendSceneLoadCommand() override;
    void SendSceneLoadCommandToPlayer(const std::string& playerId) override;
    void Disconnect() override;
    void DisconnectImmediately() override;
    void JoinNewRoomAndLeaveOlder(const std::string& room, std::function<void(bool)> callback) override;
    int GetPlayersCountInCurrentRoom() const override;
    std::string GetCloudRegion() const override;
    void RejoinRoom(const std::string& region, const std::string& name,
                    std::function<void(bool)> callback) override;
    void LeaveCurrentRoom() override;

    // Completes once everything the relay sent before has been handed on; false without a connection.
    engine::Task<bool> RoundTrip();
    // Hands on what the relay has sent so far, as each frame does.
    void HandOnArrivals();

    // A fresh room name: 36 characters of a random identifier, unique to every device that makes one.
    static std::string NewRoomName();

protected:
    void Update() override;
    void OnDestroy() override;
    void SendPrivateMessage(const std::string& userId, const Json& message) override;
    void SendPublicMessage(const Json& message, bool checkForPlayersCount) override;

private:
    void OnConnected(const std::string& user, const std::string& region) override;
    void OnDisconnected() override;
    void OnSubscribed(const std::string& channel, bool accepted) override;
    void OnUnsubscribed(const std::vector<std::string>& channels) override;
    void OnChannelMessage(const std::string& channel, const std::string& sender,
                          const Json& message) override;
    void OnPrivateMessage(const std::string& sender, const Json& message) override;
    void OnStatusUpdate(const std::string& user, int status) override;
    void OnUserSubscribed(const std::string& channel, const std::string& user) override;
    void OnUserUnsubscribed(const std::string& channel, const std::string& user) override;
    void OnRefused(const protocol::RelayError& error) override;

    bool CanChat() const { return client && client->IsConnected(); }
    // Runs `action` once the connection is up, in place of any other waiting action.
    void WhenConnected(std::function<void()> action);
    void SubscribeToLobby(std::string prefix, int counter, std::string type, int limit);
    void HandOverIfMasterLeft(const std::string& user);
    engine::Sequence ConnectAfterDisconnect();

    ChatRelaySettings settings;
    std::unique_ptr<platform::RelayClient> client;
    bool connecting = false;
    std::function<void()> onConnectEvent;
    std::function<void(const std::string&, bool)> onSubscribeEvent;
    // The current room's channel, while this device holds it.
    std::optional<std::string> channel;
    bool isDestroyed = false;
};

}  // namespace spades
