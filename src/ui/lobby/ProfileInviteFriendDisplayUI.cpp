/*
 * Builds a slot's card from the player card template and switches it between empty, waiting and
 * joined, changing flags and buttons together. IsEmpty and IsSeated are derived from IsInvited and
 * UserId, so whoever calls SetJoined must store the UserId as well.
 */
#include "ui/lobby/ProfileInviteFriendDisplayUI.h"

#include "engine/Templates.h"
#include "ui/lobby/LobbyTexts.h"

namespace spades {

engine::Ref<ProfileInviteFriendDisplayUI> ProfileInviteFriendDisplayUI::Make(const engine::Group& slot,
                                                                             engine::Button invite,
                                                                             engine::Button cancel) {
    auto card =
        engine::Templates::InstantiateIn<ProfileInviteFriendDisplayUI>(ProfileDisplayUI::kTemplate, slot);
    if (card) {
        card->invite = std::move(invite);
        card->cancel = std::move(cancel);
        // The buttons have to be in place first, because this call shows one and hides the other.
        card->SetInviteStatus(false);
    }
    return card;
}

void ProfileInviteFriendDisplayUI::SetInviteStatus(bool isInvited) {
    invite.SetVisible(!isInvited);
    cancel.SetVisible(isInvited);
    IsInvited = isInvited;
    if (isInvited) {
        SetWaitingProfile(lobby::kSlotWaiting.Text());
    } else {
        IsReady = false;
        SetWaitingProfile("");
    }
}

void ProfileInviteFriendDisplayUI::SetJoined() {
    invite.SetVisible(false);
    cancel.SetVisible(false);
    IsInvited = false;
}

void ProfileInviteFriendDisplayUI::Clear() {
    SetInviteStatus(false);
    // SetInviteStatus leaves the UserId alone; if it stayed, the slot would still count as seated.
    UserId.clear();
    IsReady = false;
    SetWaitingProfile("");
}

void ProfileInviteFriendDisplayUI::SetInteractable(bool allowInteraction) const {
    invite.SetInteractable(allowInteraction);
    cancel.SetInteractable(allowInteraction);
}

}  // namespace spades
