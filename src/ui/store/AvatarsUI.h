#pragma once
// The avatar store: avatars unlocked by watching rewarded videos, each counted in the player record
// until its cost is reached, and the month of showing the social-network picture instead of an avatar,
// bought for coins ("Unlock" the first time, a renewal once the month has run out).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Handles.h"
#include "engine/Ref.h"
#include "ui/FadingScreen.h"
#include "ui/Wording.h"
#include "ui/store/CosmeticElementUI.h"

namespace spades {

class AvatarsUI : public FadingScreen<AvatarsUI> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Store/Avatars";
    // The avatars from this catalogue position on are the store's.
    static constexpr std::size_t kFirstStoreAvatar = 14;
    static constexpr std::int64_t kUnlockPrice = 2000;
    static constexpr std::int64_t kRenewalPrice = 1000;
    static constexpr Wording kWatchedText{"Store", "Watched", "Watched"};
    static constexpr Wording kMoreCoinsTitle{"Store", "MoreCoinsTitle", "More Coins Needed"};
    static constexpr Wording kMoreCoinsMessage{
        "Store", "MoreCoinsMessage",
        "You need more coins to unlock your profile pic. Visit the Store to add more coins to your Bank."};
    static constexpr Wording kPictureErrorTitle{"Store", "PictureErrorTitle", "Error"};
    static constexpr Wording kPictureErrorMessage{"Store", "PictureErrorMessage",
                                                  "Unable to access the profile picture.\nPlease try again."};

    void CreateAvatars();
    void LoadAvatars();
    void SetButtons(bool unlockEnabled, bool renewalEnabled);
    void LoadAvatar(bool setButtons);
    void Purchase(std::int64_t price);
    // A rewarded video for the row's avatar has ended; a watched one counts towards the avatar.
    void OnRewardVideoEnded(CosmeticElementUI& row, bool rewarded);

    const std::vector<engine::Ref<CosmeticElementUI>>& Rows() const { return avatarUIs; }

protected:
    void Awake() override;
    void Start() override;
    void OnButtonPressed(const std::string& name) override;

private:
    void PurchaseItem(CosmeticElementUI& row);
    void UnlockAvatar(CosmeticElementUI& row);

    engine::Image defaultAvatar;
    engine::Image avatar;
    engine::Text nameText;
    engine::Button unlock;
    engine::Button subscribe;
    engine::ScrollView avatarList;
    std::vector<engine::Ref<CosmeticElementUI>> avatarUIs;
};

}  // namespace spades
