/*
 * Wraps requests, answers and room-wide news in one message shape and hands them to a send method
 * for one user or for the whole room. The named commands choose a subject and a payload, and
 * RequstUser, RespondUser or PublishMessage adds the kind. One subject can travel under several
 * kinds, so a receiver needs both fields to tell a question from its answer. The connect, join and
 * send methods have empty bodies in this class, so a message goes no further than
 * SendPrivateMessage or SendPublicMessage here.
 */
#include "multiplayer/MultiplayerHandler.h"

#include <algorithm>

#include "engine/Log.h"

namespace spades {

namespace {

// Doesn't own the object: null until the first Awake, and null again once the registered handler
// is destroyed.
MultiplayerHandler* current = nullptr;

constexpr auto kSlot = "s";
constexpr auto kRoomType = "T";
constexpr auto kProfile = "P";
// Shares its letter with kRoom. The two don't clash because one is written in the ready status and
// the other in the invite confirmation.
constexpr auto kReady = "R";
constexpr auto kRoom = "R";
constexpr auto kYes = "1";
constexpr auto kNo = "0";

}  // namespace

MultiplayerHandler::MultiplayerHandler() : engine::Object("MultiplayerHandler") {}

MultiplayerHandler::~MultiplayerHandler() {
    // A later handler may already have registered itself in Awake; destroying an older one must
    // not unregister it.
    if (current == this) {
        current = nullptr;
    }
}

MultiplayerHandler* MultiplayerHandler::Instance() {
    return current;
}

// The last handler to wake is the one Instance returns.
void MultiplayerHandler::Awake() {
    current = this;
}

void MultiplayerHandler::ConnectToServer(bool, const std::string&) {}

void MultiplayerHandler::AddFriends(const std::vector<std::string>& friends) {
    // Replaces the whole list, so ids held before and absent from the argument are gone.
    UserFriendIds = friends;
}

void MultiplayerHandler::RemoveFriends(const std::vector<std::string>& friends) {
    // Removes every copy of a listed id; ids that aren't held are ignored.
    std::erase_if(UserFriendIds,
                  [&](const std::string& id) { return std::ranges::find(friends, id) != friends.end(); });
}

void MultiplayerHandler::JoinRandomOrCreate(const std::string&, int) {}
void MultiplayerHandler::JoinRandomTeamMatchOrCreate(const std::string&, const std::string&) {}
void MultiplayerHandler::UnSubscribeFromRoom(const std::string&) {}
void MultiplayerHandler::AskPlayerToJoinMatch(const std::string&) {}
void MultiplayerHandler::SendSceneLoadCommandToPlayer(const std::string&) {}
void MultiplayerHandler::JoinNewRoomAndLeaveOlder(const std::string&, std::function<void(bool)>) {}
void MultiplayerHandler::RejoinRoom(const std::string&, const std::string&, std::function<void(bool)>) {}
void MultiplayerHandler::SendPrivateMessage(const std::string&, const Json&) {}
void MultiplayerHandler::SendPublicMessage(const Json&, bool) {}

// The envelope: its three keys in this order.
void MultiplayerHandler::RequstUser(const std::string& userId, const char* requestType, const Json& message) {
    SendPrivateMessage(userId, Json{{K_Type, V_Request}, {K_What, requestType}, {K_Data, message}});
}

void MultiplayerHandler::RespondUser(const std::string& userId, const char* respondType,
                                     const Json& message) {
    SendPrivateMessage(userId, Json{{K_Type, V_Response}, {K_What, respondType}, {K_Data, message}});
}

void MultiplayerHandler::PublishMessage(const char* type, const Json& message, bool checkForPlayersCount) {
    SendPublicMessage(Json{{K_Type, V_Public}, {K_What, type}, {K_Data, message}}, checkForPlayersCount);
}

MultiplayerHandler::Json MultiplayerHandler::OwnProfileMap() const {
    // With no OwnProfile callback set, a default PlayerInfo is sent instead.
    return PeerProfile::ToShortDictionary(OwnProfile ? OwnProfile() : PlayerInfo{});
}

void MultiplayerHandler::AskMissingProfiles() {
    // Without a room the list is empty and nobody is asked.
    for (const std::string& member : PlayersInRoom().value_or(std::vector<std::string>{})) {
        // Pending requests aren't recorded, so another call asks a member again until PlayersData
        // holds an entry for it.
        if (member != UserId && !PlayersData.contains(member)) {
            AskUserDetails(member);
        }
    }
}

void MultiplayerHandler::AskUserDetails(const std::string& userId) {
    RequstUser(userId, V_Details, nullptr);
}

void MultiplayerHandler::SendUserDetailsToUser(const std::string& userId) {
    RespondUser(userId, V_Details, OwnProfileMap());
}

void MultiplayerHandler::AskForInvitedRoomData(int slot, const std::string& userId) {
    RequstUser(userId, V_InvitedRoomData, Json{{kSlot, slot}});
}

void MultiplayerHandler::SendInviteToUser(int slot, const std::string& userId, const std::string& roomType) {
    Json payload = OwnProfileMap();
    // Set after the profile fields, so these two win if a key is the same.
    payload[kRoomType] = roomType;
    payload[kSlot] = slot;
    RequstUser(userId, V_Invite, payload);
}

void MultiplayerHandler::RejectInvite(const std::string& userId) {
    RespondUser(userId, V_Invite, Json{{K_InviteAction, V_Reject}});
}

void MultiplayerHandler::AcceptInvite(const std::string& userId, const Json& data) {
    acceptedInviter = userId;
    // The slot and room type go back as they came. A missing one becomes null, so the answer has
    // both keys even when data isn't an object.
    const Json slot = data.is_object() && data.contains(kSlot) ? data[kSlot] : Json(nullptr);
    const Json type = data.is_object() && data.contains(kRoomType) ? data[kRoomType] : Json(nullptr);
    // The profile is nested under its own key here, while the invite and the confirmation spread
    // its fields at the top level.
    RespondUser(
        userId, V_Invite,
        Json{{kSlot, slot}, {kRoomType, type}, {K_InviteAction, V_Accept}, {kProfile, OwnProfileMap()}});
}

void MultiplayerHandler::SendInviteResponseConfirmation(const std::string& userId,
                                                        const std::string& roomType) {
    Json payload = OwnProfileMap();
    payload[kRoomType] = roomType;
    // Outside a room the key is left out rather than sent empty.
    if (!RoomName.empty()) {
        payload[kRoom] = RoomName;
    }
    RespondUser(userId, V_Confirm, payload);
}

void MultiplayerHandler::SendReadyStatus(const std::string& userId, bool isReady) {
    // The flag travels as text: true gives "1", false gives "0".
    RespondUser(userId, V_Ready, Json{{kReady, isReady ? kYes : kNo}});
}

void MultiplayerHandler::SendSearchStartOrHostClosedCommand(const std::string& player, bool isStartOrClose) {
    RespondUser(player, isStartOrClose ? V_SearchStart : V_HostClosed, Json::object());
}

void MultiplayerHandler::SendOnlinePlayersProfiles(const Json& profiles) {
    PublishMessage(V_Profiles, profiles, true);
}

void MultiplayerHandler::SendLoadSceneCommand(const Json& message) {
    // The one public command here that passes false for the player count check.
    PublishMessage(V_LoadScene, message, false);
}

void MultiplayerHandler::SendLoadSceneCommand(const std::string& player, const Json& message) {
    RespondUser(player, V_LoadScene, message);
}

void MultiplayerHandler::SendJoinRoomCommand(const Json& message) {
    PublishMessage(V_JoinRoom, message, true);
}

void MultiplayerHandler::SendJoinRoomCommand(const std::string& player, const Json& message) {
    RespondUser(player, V_JoinRoom, message);
}

void MultiplayerHandler::SendTeamFormedCommand() {
    PublishMessage(V_TeamFormed, Json::object(), true);
}

void MultiplayerHandler::SendGameData(const Json& data) {
    // With others in the room, PlayCard sends its move without recording it; the move counts once
    // Judge accepts it on receipt.
    PublishMessage(V_GameData, data, true);
}

void MultiplayerHandler::SendGameData(const std::string& player, const Json& data) {
    RespondUser(player, V_GameData, data);
}

void MultiplayerHandler::SendFullGameData(const std::string& player, const Json& data) {
    RespondUser(player, V_FullGameData, data);
}

void MultiplayerHandler::SendChatData(const Json& data) {
    PublishMessage(V_ChatData, data, true);
}

void MultiplayerHandler::RequestGameData(const std::string& player, const Json& data) {
    // Same subject as the move sent to one player, but marked as a request.
    RequstUser(player, V_GameData, data);
}

void MultiplayerHandler::SendPlayAgainCommand() {
    PublishMessage(V_PlayAgain, Json::object(), true);
}

}  // namespace spades
