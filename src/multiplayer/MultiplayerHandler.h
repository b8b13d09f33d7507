#pragma once
// The online game's transport as the rest of the game sees it: the relay connection, the current room
// and its master device, the profiles other devices sent, the three-key message envelope with every
// message code, the senders of each message, and the one dispatcher that checks and routes what arrives.
// This base does nothing on the network; ChatRelayHandler carries it over the server's relay.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Event.h"
#include "engine/Object.h"
#include "multiplayer/OnlinePlayerData.h"
#include "multiplayer/PeerProfile.h"

namespace spades {

class MultiplayerHandler : public engine::Object {
public:
    using Json = nlohmann::ordered_json;

    // The envelope's keys and values. The messages and their keys are what devices say to each other.
    static constexpr auto K_Type = "T";
    static constexpr auto K_What = "W";
    static constexpr auto K_Data = "D";
    static constexpr auto K_InviteAction = "A";
    static constexpr auto V_Request = "Q";
    static constexpr auto V_Response = "R";
    static constexpr auto V_Public = "G";
    static constexpr auto V_Invite = "I";
    static constexpr auto V_Details = "D";
    static constexpr auto V_Confirm = "C";
    static constexpr auto V_Accept = "A";
    static constexpr auto V_Reject = "N";
    static constexpr auto V_Profiles = "P";
    static constexpr auto V_LoadScene = "L";
    static constexpr auto V_GameData = "E";
    static constexpr auto V_FullGameData = "F";
    static constexpr auto V_ChatData = "X";
    static constexpr auto V_Ready = "S";
    static constexpr auto V_SearchStart = "O";
    static constexpr auto V_HostClosed = "H";
    static constexpr auto V_JoinRoom = "J";
    static constexpr auto V_TeamFormed = "T";
    static constexpr auto V_PlayAgain = "Y";
    static constexpr auto V_InvitedRoomData = "B";

    // The key under which the dispatcher hands a payload's sender on.
    static constexpr auto K_Sender = "I";
    // The same for a phrase, whose "I" is the phrase's id.
    static constexpr auto K_PhraseSender = "sender";
    static constexpr int kStatusOffline = 0;
    static constexpr int kStatusOnline = 2;

    MultiplayerHandler();
    ~MultiplayerHandler() override;

    // The transport of the running game: the one made last, while it exists.
    static MultiplayerHandler* Instance();

    // This device's relay user id; set when the transport connects, empty before.
    std::string UserId;
    std::vector<std::string> UserFriendIds;
    // The last presence status reported for each watched user.
    std::map<std::string, int> Friends;
    // Profiles that other devices sent in answer to a request, by sender; never removed.
    std::map<std::string, OnlinePlayerData> PlayersData;
    std::string RoomName;
    std::string MasterUserId;
    bool IsConnected = false;

    // This device's own profile, as it shows to others: the saved player record.
    std::function<PlayerInfo()> OwnProfile;
    // Which table ids a received profile may name; any plain id when unset.
    PeerProfile::TableCheck KnownTable;
    // The ids this device speaks under besides UserId: its account's and its device's.
    std::function<std::vector<std::string>()> OwnIds;
    // Who may take over when the master leaves; any member of the room when unset. During a game the
    // controller keeps it to the members of the roster.
    std::function<bool(const std::string&)> MasterCandidate;
    // How often the room's master has left it; a wait with no deadline ends then.
    int MasterDepartures = 0;

    // What arrives, each raised on the main thread from inside the dispatcher. A payload carries its sender
    // under "I" where the message table adds it.
    engine::Event<const Json&> OnUserDetailsEvent;
    engine::Event<const std::string&, int> OnUserStatusEvent;
    engine::Event<const Json&> OnUserInvitationResponseEvent;
    engine::Event<const std::string&, int> OnRandomRoomJoined;
    engine::Event<const std::string&, bool> OnPlayerJoinedOrLeft;
    engine::Event<const Json&> OnProfileDataEvent;
    engine::Event<const Json&> OnLoadSceneEvent;
    // A turn's game data: the sender, whether the sender was this room's master when it arrived, and the
    // payload. This device's own game data comes back too: the relay's order decides whose move counts.
    engine::Event<const std::string&, bool, const Json&> OnGameDataEvent;
    engine::Event<const Json&> OnFullGameDataEvent;
    engine::Event<const Json&> OnReadyStatusEvent;
    engine::Event<const Json&> OnSearchStartEvent;
    engine::Event<const Json&> OnJoinRoomEvent;
    engine::Event<const Json&> OnTeamFormedEvent;
    engine::Event<const Json&> OnPlayAgainEvent;
    engine::Event<const Json&> OnInvitedRoomDataEvent;
    engine::Event<> OnDeviceDisconnected;
    // The connection is up and rooms can be joined: an invite link that waited for it can go on.
    engine::Event<> OnConnectedEvent;
    // An invitation into a host's room (Q/I), with the host as "I".
    engine::Event<const Json&> OnInviteEvent;
    // A host's confirmation (R/C) from the host this device may hear it from, with the host as "I".
    engine::Event<const Json&> OnInviteConfirmationEvent;
    // A member's request for a missed turn (Q/E), and the master's answer (R/E).
    engine::Event<const std::string&, const Json&> OnGameDataRequestEvent;
    engine::Event<const Json&> OnRequestedGameDataEvent;
    // An in-game phrase (G/X) from another device: the sender and the payload, whose "I" is the phrase.
    engine::Event<const std::string&, const Json&> OnChatDataEvent;

    // The room's master is this device.
    bool IsMaster() const { return MasterUserId == UserId; }
    virtual std::optional<std::vector<std::string>> PlayersInRoom() const { return std::nullopt; }
    virtual std::string MultiplayerType() const { return {}; }

    virtual void ConnectToServer(bool forcedReConnect, const std::string& region);
    virtual void AddFriends(const std::vector<std::string>& friends);
    virtual void RemoveFriends(const std::vector<std::string>& friends);
    virtual void JoinRandomOrCreate(const std::string& type, int roomCounter);
    virtual void JoinRandomTeamMatchOrCreate(const std::string& partner, const std::string& type);
    virtual void UnSubscribeFromRoom(const std::string& room);
    virtual void AskPlayerToJoinMatch(const std::string& player);
    virtual bool EndSearchIfAllConnected() { return false; }
    // True tells the caller to play offline.
    virtual bool DisconnectIfSinglePlayerOrSendSceneLoadCommand() { return true; }
    virtual void SendSceneLoadCommandToPlayer(const std::string& playerId);
    virtual void Disconnect() {}
    virtual void DisconnectImmediately() {}
    virtual void JoinNewRoomAndLeaveOlder(const std::string& room, std::function<void(bool)> callback);
    virtual int GetPlayersCountInCurrentRoom() const { return 0; }
    virtual std::string GetCloudRegion() const { return {}; }
    virtual void RejoinRoom(const std::string& region, const std::string& name,
                            std::function<void(bool)> callback);
    virtual void LeaveCurrentRoom() {}

    // Asks every member of the room whose profile this device lacks for it.
    void AskMissingProfiles();

    // Senders, one for each message this device starts.
    void AskUserDetails(const std::string& userId);
    void SendUserDetailsToUser(const std::string& userId);
    void AskForInvitedRoomData(int slot, const std::string& userId);
    void SendInviteToUser(int slot, const std::string& userId, const std::string& roomType);
    void RejectInvite(const std::string& userId);
    // Accepting an invitation makes its sender the one host whose confirmation this device takes.
    void AcceptInvite(const std::string& userId, const Json& data);
    void SendInviteResponseConfirmation(const std::string& userId, const std::string& roomType);
    void SendReadyStatus(const std::string& userId, bool isReady);
    void SendSearchStartOrHostClosedCommand(const std::string& player, bool isStartOrClose);
    void SendOnlinePlayersProfiles(const Json& profiles);
    void SendLoadSceneCommand(const Json& message);
    void SendJoinRoomCommand(const std::string& player, const Json& message);
    void SendTeamFormedCommand();
    void SendGameData(const Json& data);
    void SendGameData(const std::string& player, const Json& data);
    void SendFullGameData(const std::string& player, const Json& data);
    void SendChatData(const Json& data);
    void RequestGameData(const std::string& player, const Json& data);
    void SendPlayAgainCommand();

    // The one entry of every received message: a channel message of the current room, or a private
    // message from another user.
    void HandleMessage(const std::string& sender, const Json& message);

    // The room code that this device joined by, while it is in that room; its members may confirm it.
    std::string JoinedCode;

protected:
    void Awake() override;

    virtual void SendPrivateMessage(const std::string& userId, const Json& message);
    virtual void SendPublicMessage(const Json& message, bool checkForPlayersCount);
    void SendLoadSceneCommand(const std::string& player, const Json& message);
    void SendJoinRoomCommand(const Json& message);

    // The user whose invitation this device accepted last.
    std::string acceptedInviter;

private:
    struct Route;
    static const Route kRoutes[];

    void RequstUser(const std::string& userId, const char* requestType, const Json& message);
    void RespondUser(const std::string& userId, const char* respondType, const Json& message);
    void PublishMessage(const char* type, const Json& message, bool checkForPlayersCount);
    Json OwnProfileMap() const;

    bool IsRoomMember(const std::string& user) const;
    bool IsFromMaster(const std::string& sender) const;
    bool MayConfirm(const std::string& sender, const Json& payload) const;
    bool MaySendRoster(const std::string& sender, const Json& roster) const;

    // What the dispatcher does with each message code.
    void ReceiveDetailsRequest(const std::string& sender, Json& payload);
    void ReceiveGameDataRequest(const std::string& sender, Json& payload);
    void ReceiveDetails(const std::string& sender, Json& payload);
    void ReceiveRoster(const std::string& sender, Json& payload);
    void ReceiveLoadScene(const std::string& sender, Json& payload);
    void ReceiveGameData(const std::string& sender, Json& payload);
    void ReceiveRequestedGameData(const std::string& sender, Json& payload);
    void ReceiveFullGameData(const std::string& sender, Json& payload);
    void ReceiveConfirmation(const std::string& sender, Json& payload);
    void ReceiveChatData(const std::string& sender, Json& payload);
};

}  // namespace spades
