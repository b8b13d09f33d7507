/*
 * Chooses between the stepped avatar and the social picture, and redraws the card through
 * ChangeAvatar. Switching the social picture on takes a running paid period, a SocialManager and a
 * successful load; failing one turns the switch back off, and only the load's callback marks the
 * record and hides the arrows. Switching it off leaves the record's flag and picture to
 * SaveChanges.
 */
#include <chrono>

#include "economy/DecksManager.h"
#include "engine/Time.h"
#include "services/AnalyticsController.h"
#include "services/PlayerDataController.h"
#include "services/SocialManager.h"
#include "ui/profile/ProfileMenu.h"
#include "ui/store/AvatarsUI.h"

// The profile's pictures: the avatar stepped through the catalogue, and the social picture in its place.

namespace spades {
namespace {

std::int64_t NowMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(engine::Calendar::UtcNow().time_since_epoch()).count();
}

}  // namespace

void ProfileMenu::ReapplySocialAvatar(bool mayOpenStore) {
    const bool uses = Record().usesSocialAvatar;
    socialAvatarToggle.SetOn(uses);
    ApplySocialAvatar(uses, mayOpenStore);
}

void ProfileMenu::UseSocialAvatarTogglePressed(bool value) {
    ApplySocialAvatar(value, true);
}

void ProfileMenu::ApplySocialAvatar(bool value, bool mayOpenStore) {
    if (!value) {
        AnalyticsController::LogEvent("Profile_FbPic_OFF");
        if (SocialManager* social = SocialManager::Instance()) {
            social->Reset();
        }
        // Cleared before ChangeAvatar, since Preview then leaves out the record's social picture
        // and the card returns to the packaged avatar.
        socialAvatarShown = false;
        leftButton.SetVisible(true);
        rightButton.SetVisible(true);
        ChangeAvatar();
        return;
    }
    const std::int64_t paidUntil = Record().socialAvatarExpiryDate;
    // Compared in milliseconds: with the clock at 1000, an expiry of 999 has lapsed and one of
    // 1000 still counts.
    if (paidUntil == 0 || paidUntil < NowMillis()) {
        // The picture is bought for a month, in the avatar store.
        socialAvatarToggle.SetOn(false);
        if (mayOpenStore) {
            storeOffered = true;
            AvatarsUI::ShowUI();
        }
        return;
    }
    SocialManager* social = SocialManager::Instance();
    if (social == nullptr) {
        socialAvatarToggle.SetOn(false);
        return;
    }
    social->LoadAvatar("", [self = engine::Ref<ProfileMenu>(*this)](SocialManager::ResultStatus result) {
        if (!self) {
            return;
        }
        if (result != SocialManager::ResultStatus::Success) {
            self->socialAvatarToggle.SetOn(false);
            return;
        }
        // The record and socialAvatarShown are set before ChangeAvatar, as Preview takes the
        // picture from the record and keeps it only while that flag is up.
        PlayerInfo& r = Record();
        r.usesSocialAvatar = true;
        r.socialAvatar = SocialManager::Instance()->AvatarURL();
        self->socialAvatarShown = true;
        self->leftButton.SetVisible(false);
        self->rightButton.SetVisible(false);
        self->ChangeAvatar();
        if (PlayerDataController* players = PlayerDataController::Instance()) {
            players->UpdateSocialAvatarOnLeaderboard();
        }
        AnalyticsController::LogEvent("Profile_FbPic_ON");
    });
}

PlayerInfo ProfileMenu::Preview() const {
    PlayerInfo shown = Record();
    shown.avatarIndex = currentAvatarIndex;
    // With the name field cleared, the card goes on showing the saved name.
    if (!shownName.empty()) {
        shown.displayName = shownName;
    }
    if (!socialAvatarShown) {
        shown.socialAvatar.clear();
    }
    return shown;
}

void ProfileMenu::ChangeAvatar() {
    if (card) {
        card->SetProfile(Preview());
    }
}

void ProfileMenu::OnLeftRightAvatarPressed(int dir) {
    const DecksManager* catalogue = DecksManager::Instance();
    // With no catalogue n is 0 and the loop is skipped, which avoids both the null pointer and a
    // division by zero.
    const int n = catalogue != nullptr ? static_cast<int>(catalogue->Avatars().size()) : 0;
    const PlayerInfo& r = Record();
    // At most once round the catalogue: avatars that cost videos and aren't owned are stepped over.
    for (int step = 0; step < n; ++step) {
        // Adding n brings a negative remainder back into range: of 5 avatars, a step left from 0
        // gives (-1 % 5 + 5) % 5 = 4, and a step right from 4 gives 0. If none is available, n
        // single steps end where they began.
        currentAvatarIndex = ((currentAvatarIndex + dir) % n + n) % n;
        if (IsAvailable(catalogue->GetAvatarElement(currentAvatarIndex), r.avatars)) {
            break;
        }
    }
    ChangeAvatar();
}

void ProfileMenu::StepLeft() {
    OnLeftRightAvatarPressed(-1);
    AnalyticsController::LogEvent("Profile_Avatar_" + std::to_string(currentAvatarIndex));
}

void ProfileMenu::StepRight() {
    OnLeftRightAvatarPressed(1);
    AnalyticsController::LogEvent("Profile_Avatar_" + std::to_string(currentAvatarIndex));
}

}  // namespace spades
