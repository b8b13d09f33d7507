#pragma once
// The host's card and the three invitation slots of a private room: who is invited, seated and ready,
// the invitation messages of the slots, and the rule that lets the host start.

#include <array>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Event.h"
#include "engine/Object.h"
#include "multiplayer/MultiplayerDataController.h"
#include "ui/lobby/ProfileInviteFriendDisplayUI.h"
#include "ui/player/ProfileDisplayUI.h"

namespace spades {

class MultiplayerSlotHandler : public engine::Object {
public:
    using Json = nlohmann::ordered_json;
    static constexpr int kSlots = 3;

    // The slots in slot order: the partner (seat 2), then the opponents at seats 1 and 3.
    MultiplayerSlotHandler(engine::Ref<ProfileDisplayUI> myProfile,
                           std::array<engine::Ref<ProfileInviteFriendDisplayUI>, kSlots> slots,
                           std::function<std::string()> roomCode);

    void OnProfileSlotClick(int index);
    void OnProfileSlotCancel(int index);
    // A profile reply of a user who joined the room: the first waiting slot takes the user. The user's id
    // when seated.
    std::optional<std::string> OnFriendJoined(const Json& data);
    void OnFriendDisconnected(const std::string& userId);
    bool CheckIfAllReady();
    ProfileInviteFriendDisplayUI* ProfileAt(int index) const;
    void SetInteractable(bool allowInteraction) const;
    // The slots as the roster reads them: an empty or waiting slot holds nobody.
    std::array<RoomSlot, kSlots> Seats() const;

    engine::Event<bool> OnReadyStatusChange;
    engine::Event<const std::string&> OnSlotInviteConfirm;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnInviteRoomDataRequest(const Json& data);
    void OnFriendInvitationResponse(const Json& data);
    void OnReadyStatus(const Json& data);
    void MarkWaiting(int index);
    static void ShareRoomCode(int index, const std::string& code);
    // The slot that waits for an invitee, by the slot number in `data`; none for any other.
    ProfileInviteFriendDisplayUI* WaitingSlotOf(const Json& data) const;
    bool IsSeated(const std::string& userId) const;

    engine::Ref<ProfileDisplayUI> myProfile;
    std::array<engine::Ref<ProfileInviteFriendDisplayUI>, kSlots> slots;
    std::function<std::string()> roomCode;
};

}  // namespace spades
