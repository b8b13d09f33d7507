#pragma once
// One invitation slot of a private room: a player card with the slot's invite and cancel buttons, empty,
// waiting for an invitee, seated, or seated and ready.

#include <string>

#include "engine/Handles.h"
#include "ui/player/ProfileDisplayUI.h"

namespace spades {

class ProfileInviteFriendDisplayUI : public ProfileDisplayUI {
public:
    // A slot's card laid out inside `slot`, with the slot's two buttons of the room's template.
    static engine::Ref<ProfileInviteFriendDisplayUI> Make(const engine::Group& slot, engine::Button invite,
                                                          engine::Button cancel);

    void SetInviteStatus(bool isInvited);
    void SetJoined();
    void MarkReady(bool ready) { IsReady = ready; }
    void SetInteractable(bool allowInteraction) const;
    // Back to empty: nobody invited, nobody seated.
    void Clear();

    bool IsInvited = false;
    bool IsReady = false;
    bool IsEmpty() const { return !IsInvited && UserId.empty(); }
    bool IsSeated() const { return !IsInvited && !UserId.empty(); }

private:
    engine::Button invite;
    engine::Button cancel;
};

}  // namespace spades
