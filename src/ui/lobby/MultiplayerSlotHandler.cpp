/*
 * Tracks who is invited, seated and ready in the three friend slots by matching the transport's
 * messages to slot cards. A tap opens the invite popup, whose callbacks mark the slot as waiting.
 * A friend then takes a waiting slot either by accepting for a numbered slot or through
 * OnFriendJoined, which fills the first one waiting. The state lives in the cards themselves, so
 * the checks here read UserId, IsInvited and IsReady from them. Changes that can affect the start
 * condition end in CheckIfAllReady, which raises it to the listeners.
 */
#include "ui/lobby/MultiplayerSlotHandler.h"

#include "ads/IntentShare.h"
#include "data/LocalDataManager.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/PeerProfile.h"
#include "ui/PopupUI.h"
#include "ui/lobby/LobbyTexts.h"
#include "ui/lobby/SavedRoomType.h"

namespace spades {
namespace {

constexpr auto kSlotKey = "s";
constexpr auto kAnswerKey = "A";
constexpr auto kProfileKey = "P";
constexpr auto kReadyKey = "R";
constexpr auto kReady = "1";

// A missing key, a value that is not a string and a message that is not an object all read as
// empty, so callers test only for that. The contains check has to come before data[key], because
// indexing a const object with an absent key is undefined.
std::string TextOf(const nlohmann::ordered_json& data, const char* key) {
    return data.is_object() && data.contains(key) && data[key].is_string() ? data[key].get<std::string>()
                                                                           : "";
}

}  // namespace

MultiplayerSlotHandler::MultiplayerSlotHandler(
    engine::Ref<ProfileDisplayUI> myProfile,
    std::array<engine::Ref<ProfileInviteFriendDisplayUI>, kSlots> slots,
    std::function<std::string()> roomCode)
    : myProfile(std::move(myProfile)), slots(std::move(slots)), roomCode(std::move(roomCode)) {}

void MultiplayerSlotHandler::Start() {
    if (const LocalDataManager* save = LocalDataManager::Instance(); save != nullptr && myProfile) {
        myProfile->SetProfile(save->SavedPlayer);
    }
    if (myProfile) {
        myProfile->MarkAsHost(true);
    }
    // Without a transport the host's card is still filled in, but no message reaches the slots.
    MultiplayerHandler* transport = MultiplayerHandler::Instance();
    if (transport == nullptr) {
        return;
    }
    // The handlers capture this, so each one added here needs its RemoveAll in OnDestroy.
    transport->OnUserInvitationResponseEvent.Add(
        *this, [this](const Json& data) { OnFriendInvitationResponse(data); });
    transport->OnInvitedRoomDataEvent.Add(*this, [this](const Json& data) { OnInviteRoomDataRequest(data); });
    transport->OnReadyStatusEvent.Add(*this, [this](const Json& data) { OnReadyStatus(data); });
}

void MultiplayerSlotHandler::OnDestroy() {
    if (MultiplayerHandler* transport = MultiplayerHandler::Instance()) {
        transport->OnUserInvitationResponseEvent.RemoveAll(*this);
        transport->OnInvitedRoomDataEvent.RemoveAll(*this);
        transport->OnReadyStatusEvent.RemoveAll(*this);
    }
}

// Null for an index outside 0 to 2 as well as for a slot without a card, so a slot number taken
// from a message can be passed in unchecked.
ProfileInviteFriendDisplayUI* MultiplayerSlotHandler::ProfileAt(int index) const {
    return index >= 0 && index < kSlots && slots[index] ? slots[index].Get() : nullptr;
}

void MultiplayerSlotHandler::SetInteractable(bool allowInteraction) const {
    for (const auto& slot : slots) {
        if (slot) {
            slot->SetInteractable(allowInteraction);
        }
    }
}

// The code is shared or copied by the popup; either way the slot then waits for a friend.
void MultiplayerSlotHandler::OnProfileSlotClick(int index) {
    if (ProfileAt(index) == nullptr) {
        return;
    }
    // The popup's callbacks run later, so they hold a Ref and test it on each call instead of
    // relying on this.
    const engine::Ref<MultiplayerSlotHandler> self(*this);
    auto yes = [self, index](const std::string& code) {
        if (self) {
            self->MarkWaiting(index);
            self->ShareRoomCode(index, code);
        }
    };
    auto copy = [self, index] {
        if (self) {
            self->MarkWaiting(index);
        }
    };
    PopupUI::ShowUI(PopupType::PopupInvite)
        ->SetData(lobby::kInviteTitle.Format(lobby::PlayerNumberOfSlot(index)), "", {}, {})
        .SetInviteData(index, yes, copy, roomCode);
}

// The partner's slot plays on the host's side, the others against it.
void MultiplayerSlotHandler::ShareRoomCode(int index, const std::string& code) {
    const std::string side = (index == 0 ? lobby::kShareSideUs : lobby::kShareSideThem).Text();
    IntentShare::Share(lobby::kShareRoomCode.Format(side, code));
}

void MultiplayerSlotHandler::MarkWaiting(int index) {
    // Only an empty slot may start waiting. Setting IsInvited on a slot that holds a UserId would
    // make its IsSeated false and drop that friend from Seats.
    if (ProfileInviteFriendDisplayUI* slot = ProfileAt(index); slot != nullptr && slot->IsEmpty()) {
        slot->SetInviteStatus(true);
        CheckIfAllReady();
    }
}

// Clearing also resets IsInvited, so a late answer for this slot finds no waiting slot and is
// ignored.
void MultiplayerSlotHandler::OnProfileSlotCancel(int index) {
    if (ProfileInviteFriendDisplayUI* slot = ProfileAt(index)) {
        slot->Clear();
        CheckIfAllReady();
    }
}

void MultiplayerSlotHandler::OnFriendDisconnected(const std::string& userId) {
    for (const auto& slot : slots) {
        // Empty and waiting slots have an empty UserId, so without the test for an empty userId
        // such a message would match them and cancel open invitations.
        if (slot && !userId.empty() && slot->UserId == userId) {
            slot->Clear();
        }
    }
    CheckIfAllReady();
}

// Compares ids only. An empty id would match a slot that holds nobody, so callers reject it first.
bool MultiplayerSlotHandler::IsSeated(const std::string& userId) const {
    for (const auto& slot : slots) {
        if (slot && slot->UserId == userId) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> MultiplayerSlotHandler::OnFriendJoined(const Json& data) {
    const std::string user = TextOf(data, MultiplayerHandler::K_Sender);
    // A repeated reply from a user who already has a slot must not take a second one.
    if (user.empty() || IsSeated(user)) {
        return std::nullopt;
    }
    const auto profile = PeerProfile::FromShortDictionary(data);
    if (!profile) {
        return std::nullopt;
    }
    for (const auto& slot : slots) {
        // The lowest waiting index wins: with slot 0 seated and slots 1 and 2 waiting, the friend
        // gets slot 1. Readiness needs no new check here, since a waiting slot and a seated one
        // that is not ready both block the start.
        if (slot && slot->IsInvited) {
            slot->UserId = user;
            slot->SetJoined();
            slot->SetProfile(*profile);
            return user;
        }
    }
    return std::nullopt;
}

ProfileInviteFriendDisplayUI* MultiplayerSlotHandler::WaitingSlotOf(const Json& data) const {
    // The type is checked before get<int>, which throws on a string. A number such as 3 or -1
    // passes this test and is turned into null by ProfileAt.
    if (!data.is_object() || !data.contains(kSlotKey) || !data[kSlotKey].is_number_integer()) {
        return nullptr;
    }
    ProfileInviteFriendDisplayUI* slot = ProfileAt(data[kSlotKey].get<int>());
    return slot != nullptr && slot->IsInvited ? slot : nullptr;
}

void MultiplayerSlotHandler::OnInviteRoomDataRequest(const Json& data) {
    const std::string user = TextOf(data, MultiplayerHandler::K_Sender);
    MultiplayerHandler* transport = MultiplayerHandler::Instance();
    // A request is answered only while its slot still waits; after a cancel or once the slot is
    // taken, it gets no reply. WaitingSlotOf has also proved that the slot number can be read
    // below.
    if (transport == nullptr || user.empty() || WaitingSlotOf(data) == nullptr) {
        return;
    }
    transport->SendInviteToUser(data[kSlotKey].get<int>(), user, lobby::SavedRoomType());
}

void MultiplayerSlotHandler::OnFriendInvitationResponse(const Json& data) {
    ProfileInviteFriendDisplayUI* slot = WaitingSlotOf(data);
    const std::string user = TextOf(data, MultiplayerHandler::K_Sender);
    MultiplayerHandler* transport = MultiplayerHandler::Instance();
    if (slot == nullptr || user.empty() || transport == nullptr) {
        return;
    }
    // Any answer but an accept, a missing one included, counts as a refusal and frees the slot.
    if (TextOf(data, kAnswerKey) != MultiplayerHandler::V_Accept) {
        slot->Clear();
        CheckIfAllReady();
        return;
    }
    const auto profile =
        data.contains(kProfileKey) ? PeerProfile::FromShortDictionary(data[kProfileKey]) : std::nullopt;
    // An unreadable profile, or a user who already sits in another slot, leaves this slot waiting.
    if (!profile || IsSeated(user)) {
        return;
    }
    slot->UserId = user;
    slot->SetJoined();
    slot->SetProfile(*profile);
    transport->SendInviteResponseConfirmation(user, lobby::SavedRoomType());
    // Raised after the slot is filled, so a listener that reads Seats finds the friend there.
    OnSlotInviteConfirm.Raise(user);
    CheckIfAllReady();
}

void MultiplayerSlotHandler::OnReadyStatus(const Json& data) {
    const std::string user = TextOf(data, MultiplayerHandler::K_Sender);
    for (const auto& slot : slots) {
        if (slot && !user.empty() && slot->UserId == user) {
            // Any value other than kReady, or none, withdraws the ready mark, so a friend can
            // change their mind.
            slot->MarkReady(TextOf(data, kReadyKey) == kReady);
        }
    }
    CheckIfAllReady();
}

// At least one friend ready, and no slot still waiting for one or seated without having said so.
bool MultiplayerSlotHandler::CheckIfAllReady() {
    bool anyReady = false;
    bool blocked = false;
    for (const auto& slot : slots) {
        if (!slot) {
            continue;
        }
        const bool ready = slot->IsSeated() && slot->IsReady;
        anyReady = anyReady || ready;
        // With slot 0 ready, slot 1 empty and slot 2 waiting, anyReady and blocked are both true
        // and the host can't start; cancelling slot 2 unblocks it. Three empty slots block
        // nothing, but leave anyReady false.
        blocked = blocked || !(ready || slot->IsEmpty());
    }
    const bool isReady = anyReady && !blocked;
    // Raised on every call, even when the result is unchanged.
    OnReadyStatusChange.Raise(isReady);
    return isReady;
}

// Positions match the slot indexes, so an unoccupied slot keeps a default entry instead of
// shifting the others. A seated friend without a profile still yields the user id.
std::array<RoomSlot, MultiplayerSlotHandler::kSlots> MultiplayerSlotHandler::Seats() const {
    std::array<RoomSlot, kSlots> seats;
    for (int i = 0; i < kSlots; ++i) {
        if (slots[i] && slots[i]->IsSeated()) {
            seats[i].userId = slots[i]->UserId;
            if (slots[i]->Profile()) {
                seats[i].profile = *slots[i]->Profile();
            }
        }
    }
    return seats;
}

}  // namespace spades
