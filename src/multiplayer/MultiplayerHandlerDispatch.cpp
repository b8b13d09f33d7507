// The dispatcher of everything that arrives: the message table, and the checks of who may send what.

#include <algorithm>

#include "engine/Log.h"
#include "multiplayer/MultiplayerHandler.h"

namespace spades {

namespace {

constexpr auto kRoom = "R";
constexpr auto kMasterMark = "M";

}  // namespace

// One row of the message table: what arrives under a type and code, and what becomes of it.
struct MultiplayerHandler::Route {
    const char* type;
    const char* what;
    // The sender's id goes into the payload under "I" before it is passed on.
    bool addSender;
    // The relay hands a device its own channel messages; these codes have nothing to tell it.
    bool ignoreOwn;
    engine::Event<const Json&> MultiplayerHandler::*event;
    // A code with its own step; the step raises what it raises.
    void (MultiplayerHandler::*receive)(const std::string&, Json&);
};

const MultiplayerHandler::Route MultiplayerHandler::kRoutes[] = {
    {V_Request, V_Details, false, false, nullptr, &MultiplayerHandler::ReceiveDetailsRequest},
    {V_Request, V_InvitedRoomData, true, false, &MultiplayerHandler::OnInvitedRoomDataEvent, nullptr},
    {V_Request, V_Invite, true, false, &MultiplayerHandler::OnInviteEvent, nullptr},
    {V_Request, V_GameData, false, false, nullptr, &MultiplayerHandler::ReceiveGameDataRequest},
    {V_Response, V_Details, true, false, nullptr, &MultiplayerHandler::ReceiveDetails},
    {V_Response, V_Invite, true, false, &MultiplayerHandler::OnUserInvitationResponseEvent, nullptr},
    {V_Response, V_Confirm, true, false, nullptr, &MultiplayerHandler::ReceiveConfirmation},
    {V_Response, V_Ready, true, false, &MultiplayerHandler::OnReadyStatusEvent, nullptr},
    {V_Response, V_SearchStart, false, false, &MultiplayerHandler::OnSearchStartEvent, nullptr},
    {V_Response, V_HostClosed, false, false, nullptr, nullptr},
    {V_Response, V_LoadScene, false, false, nullptr, &MultiplayerHandler::ReceiveLoadScene},
    {V_Response, V_JoinRoom, false, false, &MultiplayerHandler::OnJoinRoomEvent, nullptr},
    {V_Response, V_GameData, false, false, nullptr, &MultiplayerHandler::ReceiveRequestedGameData},
    {V_Response, V_FullGameData, false, false, nullptr, &MultiplayerHandler::ReceiveFullGameData},
    {V_Public, V_Profiles, false, true, nullptr, &MultiplayerHandler::ReceiveRoster},
    {V_Public, V_LoadScene, false, false, nullptr, &MultiplayerHandler::ReceiveLoadScene},
    {V_Public, V_JoinRoom, false, false, &MultiplayerHandler::OnJoinRoomEvent, nullptr},
    {V_Public, V_TeamFormed, false, false, &MultiplayerHandler::OnTeamFormedEvent, nullptr},
    {V_Public, V_GameData, false, false, nullptr, &MultiplayerHandler::ReceiveGameData},
    {V_Public, V_ChatData, false, true, nullptr, &MultiplayerHandler::ReceiveChatData},
    {V_Public, V_PlayAgain, true, true, &MultiplayerHandler::OnPlayAgainEvent, nullptr},
};

void MultiplayerHandler::HandleMessage(const std::string& sender, const Json& message) {
    if (!message.is_object()) {
        return;
    }
    // Read back from its text, so that every number is a 64-bit integer however it was made.
    const std::string text = message.dump(-1, ' ', false, Json::error_handler_t::replace);
    engine::Log::Info("Data [{}]: {}", text.size(), text);
    Json envelope = Json::parse(text, nullptr, false);
    if (!envelope.is_object() || envelope.empty() || !envelope.contains(K_Type) ||
        !envelope.contains(K_What) || !envelope[K_Type].is_string() || !envelope[K_What].is_string()) {
        return;
    }
    const auto& type = envelope[K_Type].get_ref<const std::string&>();
    const auto& what = envelope[K_What].get_ref<const std::string&>();
    const auto route =
        std::ranges::find_if(kRoutes, [&](const Route& r) { return type == r.type && what == r.what; });
    if (route == std::end(kRoutes)) {
        return;
    }
    if (route->ignoreOwn && sender == UserId) {
        return;
    }
    Json payload = envelope.contains(K_Data) ? std::move(envelope[K_Data]) : Json(nullptr);
    if (route->addSender) {
        // A payload that should be a map and isn't is no message of this game.
        if (!payload.is_object()) {
            return;
        }
        payload[K_Sender] = sender;
    }
    if (route->receive) {
        (this->*route->receive)(sender, payload);
    } else if (route->event) {
        (this->*route->event).Raise(payload);
    }
}

bool MultiplayerHandler::IsRoomMember(const std::string& user) const {
    const auto members = PlayersInRoom();
    return members && std::ranges::find(*members, user) != members->end();
}

// Judged when the message arrives, against the master of that moment.
bool MultiplayerHandler::IsFromMaster(const std::string& sender) const {
    return !MasterUserId.empty() && sender == MasterUserId;
}

// A confirmation counts from the host whose invitation this device accepted, or, in a room joined by its
// code, from a member of that room who names that code.
bool MultiplayerHandler::MayConfirm(const std::string& sender, const Json& payload) const {
    if (!acceptedInviter.empty() && sender == acceptedInviter) {
        return true;
    }
    return !JoinedCode.empty() && RoomName == JoinedCode && IsRoomMember(sender) && payload.contains(kRoom) &&
           payload[kRoom] == JoinedCode;
}

// A roster counts from the master; while none is known, from the member of the room that it marks as master.
bool MultiplayerHandler::MaySendRoster(const std::string& sender, const Json& roster) const {
    if (!MasterUserId.empty()) {
        return sender == MasterUserId;
    }
    if (!roster.is_array() || !IsRoomMember(sender)) {
        return false;
    }
    return std::ranges::any_of(roster, [&](const Json& entry) {
        return entry.is_object() && entry.contains(kMasterMark) && entry.contains(K_Sender) &&
               entry[K_Sender] == sender;
    });
}

void MultiplayerHandler::ReceiveDetailsRequest(const std::string& sender, Json&) {
    SendUserDetailsToUser(sender);
}

void MultiplayerHandler::ReceiveGameDataRequest(const std::string& sender, Json& payload) {
    OnGameDataRequestEvent.Raise(sender, payload);
}

void MultiplayerHandler::ReceiveDetails(const std::string& sender, Json& payload) {
    const auto profile = PeerProfile::FromShortDictionary(payload, KnownTable);
    if (!profile) {
        engine::Log::Warning("A malformed profile from {} was dropped.", sender);
        return;
    }
    PlayersData[sender] = OnlinePlayerData{.userId = sender, .profile = *profile};
    OnUserDetailsEvent.Raise(payload);
}

void MultiplayerHandler::ReceiveRoster(const std::string& sender, Json& payload) {
    if (MaySendRoster(sender, payload)) {
        OnProfileDataEvent.Raise(payload);
    }
}

void MultiplayerHandler::ReceiveLoadScene(const std::string& sender, Json& payload) {
    if (IsFromMaster(sender)) {
        OnLoadSceneEvent.Raise(payload);
    }
}

void MultiplayerHandler::ReceiveGameData(const std::string& sender, Json& payload) {
    OnGameDataEvent.Raise(sender, IsFromMaster(sender), payload);
}

void MultiplayerHandler::ReceiveRequestedGameData(const std::string& sender, Json& payload) {
    if (IsFromMaster(sender)) {
        OnRequestedGameDataEvent.Raise(payload);
    }
}

void MultiplayerHandler::ReceiveFullGameData(const std::string& sender, Json& payload) {
    if (IsFromMaster(sender)) {
        OnFullGameDataEvent.Raise(payload);
    }
}

void MultiplayerHandler::ReceiveConfirmation(const std::string& sender, Json& payload) {
    if (MayConfirm(sender, payload)) {
        OnInviteConfirmationEvent.Raise(payload);
    }
}

void MultiplayerHandler::ReceiveChatData(const std::string& sender, Json& payload) {
    if (payload.is_object()) {
        OnChatDataEvent.Raise(sender, payload);
    }
}

}  // namespace spades
