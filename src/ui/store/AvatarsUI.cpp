/*
 * Runs the avatar store screen, which has two separate sales. Start fills the header from the
 * saved player record and builds the list rows. A pressed row plays a rewarded video, whose end
 * raises a counter in the record and, once the cost is reached, adds the avatar. The two header
 * buttons both sell a month of the social picture for coins through CoinPurchase, after which the
 * picture is loaded and shown. The saved record is the shared state: handlers change it first,
 * then redraw the rows or buttons from it.
 */
#include "ui/store/AvatarsUI.h"

#include <algorithm>
#include <cmath>

#include "ads/AdController.h"
#include "economy/BalanceLabel.h"
#include "economy/DecksManager.h"
#include "engine/ScreenRegistry.h"
#include "engine/Time.h"
#include "services/AnalyticsController.h"
#include "services/LeaderboardManager.h"
#include "services/ServerHandler.h"
#include "services/SocialManager.h"
#include "ui/PopupUI.h"
#include "ui/ScreenManager.h"
#include "ui/player/PlayerPictures.h"
#include "ui/store/CoinPurchase.h"
#include "ui/store/SavedRecord.h"
#include "ui/store/VipRoom.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<AvatarsUI>();

constexpr auto kUnlockEvent = "Avatar_Unlock_IAPc";
constexpr auto kRenewEvent = "Avatar_Renew_IAPc";
constexpr auto kUnlockedEvent = "_Unlocked";

std::int64_t NowMillis() {
    using namespace std::chrono;
    // duration_cast drops the fraction, giving whole milliseconds, the unit in which
    // socialAvatarExpiryDate is compared.
    return duration_cast<milliseconds>(engine::Calendar::UtcNow().time_since_epoch()).count();
}

// Whether a paid month of the social picture is still running.
bool MonthRunning(const PlayerInfo& player) {
    // Zero stands for no month bought. The end counts as inside the month: with an expiry of 5000
    // the month still runs at 5000 and is over at 5001.
    return player.socialAvatarExpiryDate != 0 && player.socialAvatarExpiryDate >= NowMillis();
}

std::int32_t VideosWatched(const PlayerInfo& player, std::int32_t avatarId) {
    // Looks up with find rather than operator[], which would insert an entry and can't be called
    // on a const record. An avatar with no entry has zero videos.
    const auto found = player.avatarAdWatched.find(avatarId);
    return found != player.avatarAdWatched.end() ? found->second : 0;
}

}  // namespace

void AvatarsUI::Awake() {
    FadingScreen::Awake();
    BalanceLabel::Keep(*this);
    defaultAvatar = Find<engine::Image>("defaultAvatar");
    avatar = Find<engine::Image>("avatar");
    nameText = Find<engine::Text>("nameText");
    unlock = Find<engine::Button>("Unlock");
    subscribe = Find<engine::Button>("Subscribe");
    avatarList = Find<engine::ScrollView>("avatarList");
}

void AvatarsUI::Start() {
    FadingScreen::Start();
    if (const PlayerInfo* player = SavedRecord()) {
        nameText.SetText(player->displayName);
        defaultAvatar.SetPicture(PlayerPictures::GetAvatar(player->avatarIndex));
        // An empty socialAvatar means no picture has been loaded for this player yet, so the first
        // purchase is offered. LoadAvatar fills the field, and from then on the renewal branch is
        // taken, with the button live only when the month has run out.
        if (player->socialAvatar.empty()) {
            SetButtons(true, false);
        } else {
            SetButtons(false, !MonthRunning(*player));
            // Passing false keeps the button states set just above and leaves the leaderboard
            // alone, since nothing was bought.
            LoadAvatar(false);
        }
    }
    CreateAvatars();
}

// Rows are appended to avatarUIs, so a second call would add another set; to refresh what the rows
// show, call LoadAvatars. With no catalogue, or one of 14 avatars or fewer, the loop makes no
// rows.
void AvatarsUI::CreateAvatars() {
    const DecksManager* catalogue = DecksManager::Instance();
    const std::size_t count = catalogue != nullptr ? catalogue->Avatars().size() : 0;
    for (std::size_t i = kFirstStoreAvatar; i < count; ++i) {
        const auto row = engine::Templates::InstantiateIn<CosmeticElementUI>(
            CosmeticElementUI::kAvatarTemplate, avatarList.Content());
        if (!row) {
            continue;
        }
        // The row gets its callbacks before it has an item; LoadAvatars assigns that by position,
        // and PurchaseItem reads it from the row at the time of the press.
        row->onPurchase = [this](CosmeticElementUI& pressed) { PurchaseItem(pressed); };
        row->onVip = [](CosmeticElementUI&) { VipRoom::ShowUI(); };
        avatarUIs.push_back(row);
    }
    LoadAvatars();
}

void AvatarsUI::LoadAvatars() {
    const DecksManager* catalogue = DecksManager::Instance();
    const PlayerInfo* player = SavedRecord();
    if (catalogue == nullptr || player == nullptr) {
        return;
    }
    const auto& avatars = catalogue->Avatars();
    // Row i shows catalogue position 14 + i, so row 3 shows position 17. The second bound stops
    // the walk if the catalogue is shorter than the rows.
    for (std::size_t i = 0; i < avatarUIs.size() && kFirstStoreAvatar + i < avatars.size(); ++i) {
        const auto& row = avatarUIs[i];
        if (!row) {
            continue;
        }
        const CosmeticItem item = CosmeticItem::Of(avatars[kFirstStoreAvatar + i]);
        const bool owned = IsOwned(item, player->avatars);
        // Init comes first because in Store mode it picks the button and writes the full cost as
        // the price; the lines below then replace the label or the price.
        row->Init(item, DisplayMode::Store, owned, PlayerPictures::GetAvatar(item.Id));
        row->SetPlayerName(player->displayName);
        if (owned) {
            row->SetOwnedText(kWatchedText.Text());
        } else if (!item.IsVIP) {
            // The price shown is the number of videos still to watch: a cost of 5 with 2 watched
            // shows 3. The max keeps it from going below zero when the count has passed the cost.
            row->SetPrice(std::max(0, item.Cost - VideosWatched(*player, item.Id)));
        }
        // An avatar that names a bundle keeps its row, but the row is hidden.
        row->SetActive(item.Bundle.empty());
    }
}

void AvatarsUI::SetButtons(bool unlockEnabled, bool renewalEnabled) {
    // A disabled button of the kit fades to half by itself.
    unlock.SetInteractable(unlockEnabled);
    subscribe.SetInteractable(renewalEnabled);
}

// No video ready: nothing happens and nothing is shown.
void AvatarsUI::PurchaseItem(CosmeticElementUI& row) {
    AdController* ads = AdController::Instance();
    if (ads == nullptr) {
        return;
    }
    // The video ends later, when the screen or the row may be gone, so the callback holds Refs and
    // checks both before using them.
    const engine::Ref<AvatarsUI> self(*this);
    const engine::Ref<CosmeticElementUI> pressed(row);
    ads->ShowRewardVideo([self, pressed](bool rewarded) {
        if (self && pressed) {
            self->OnRewardVideoEnded(*pressed, rewarded);
        }
    });
}

// A video broken off, or a missing record, changes nothing. Otherwise the count is raised, the
// record is uploaded on either branch, and the rows are redrawn from it.
void AvatarsUI::OnRewardVideoEnded(CosmeticElementUI& row, bool rewarded) {
    PlayerInfo* player = SavedRecord();
    if (!rewarded || player == nullptr) {
        return;
    }
    const std::int32_t id = row.Item().Id;
    // operator[] starts a missing count at zero, so the first video gives 1. With a cost of 3,
    // videos one and two only upload the count, and the third unlocks the avatar.
    const std::int32_t watched = ++player->avatarAdWatched[id];
    if (watched < row.Item().Cost) {
        UploadRecord();
    } else {
        UnlockAvatar(row);
    }
    // A watched video is paid for with the player's time: a kill after it loses neither the count nor
    // the avatar.
    SaveLocally();
    LoadAvatars();
}

void AvatarsUI::UnlockAvatar(CosmeticElementUI& row) {
    PlayerInfo* player = SavedRecord();
    row.SetPurchased();
    // The id is added only if absent, so reaching this again for the same avatar leaves no
    // duplicate in the list.
    if (player != nullptr && std::ranges::find(player->avatars, row.Item().Id) == player->avatars.end()) {
        player->avatars.push_back(row.Item().Id);
    }
    UploadRecord();
    AnalyticsController::LogEvent(row.Item().AnalyticsEvent + kUnlockedEvent);
}

void AvatarsUI::OnButtonPressed(const std::string& name) {
    if (name == "Close") {
        SaveLocally();
        if (const auto manager = ScreenManager::Instance()) {
            manager->RemoveScreen();
        }
    } else if (name == "Unlock") {
        AnalyticsController::LogEvent(kUnlockEvent);
        // Both buttons sell the same month and differ only in the price and the event logged.
        Purchase(kUnlockPrice);
    } else if (name == "Subscribe") {
        AnalyticsController::LogEvent(kRenewEvent);
        Purchase(kRenewalPrice);
    }
}

// Hands CoinPurchase the two halves of the sale: grant changes the record before the coins are
// taken, done updates the server and the screen afterwards. The grant captures nothing, so it
// works even if the screen has closed by then; done needs the screen only for its visible part.
void AvatarsUI::Purchase(std::int64_t price) {
    const engine::Ref<AvatarsUI> self(*this);
    CoinPurchase::Ask({
        .price = price,
        // A month already paid for is not sold again, however often the yes is reached.
        .grant =
            [] {
                PlayerInfo* player = SavedRecord();
                if (player == nullptr || MonthRunning(*player)) {
                    return false;
                }
                // The value must be in the same milliseconds as NowMillis, because MonthRunning
                // compares the two; llround turns it into a whole number.
                player->socialAvatarExpiryDate =
                    static_cast<std::int64_t>(std::llround(LeaderboardManager::GetNextMonthTimeStamp()));
                player->usesSocialAvatar = true;
                return true;
            },
        .done =
            [self] {
                if (ServerHandler* server = ServerHandler::Instance()) {
                    server->UpdateProfile();
                }
                if (self) {
                    // Both buttons go off at once, without waiting for the picture, as the month
                    // is now running.
                    self->SetButtons(false, false);
                    self->LoadAvatar(true);
                }
            },
        .notEnoughTitle = kMoreCoinsTitle.Text(),
        .notEnoughMessage = kMoreCoinsMessage.Text(),
    });
}

// Loads the social picture and swaps it in for the default avatar. setButtons is true only after a
// purchase: it turns both buttons off and refreshes the picture on the leaderboard.
void AvatarsUI::LoadAvatar(bool setButtons) {
    SocialManager* social = SocialManager::Instance();
    const PlayerInfo* player = SavedRecord();
    if (social == nullptr || player == nullptr) {
        return;
    }
    const engine::Ref<AvatarsUI> self(*this);
    social->LoadAvatar(player->socialAvatar, [self, setButtons](SocialManager::ResultStatus result) {
        SocialManager* loaded = SocialManager::Instance();
        if (!self) {
            return;
        }
        // The manager is fetched again because the answer comes later. A success that brings no
        // picture is treated like a failure, so the dereference of Avatar() below always has
        // something to show.
        if (result != SocialManager::ResultStatus::Success || loaded == nullptr || !loaded->Avatar()) {
            if (const auto popup = PopupUI::ShowUI(PopupType::PopupOneButton)) {
                popup->SetData(kPictureErrorTitle.Text(), kPictureErrorMessage.Text(), {}, {});
            }
            return;
        }
        // Keeping the URL in the record is what makes the next Start offer a renewal instead of
        // the first unlock.
        if (PlayerInfo* record = SavedRecord()) {
            record->socialAvatar = loaded->AvatarURL();
        }
        self->avatar.SetPicture(*loaded->Avatar());
        self->avatar.SetVisible(true);
        self->defaultAvatar.SetVisible(false);
        SaveLocally();
        if (setButtons) {
            self->SetButtons(false, false);
            if (PlayerDataController* players = PlayerDataController::Instance()) {
                players->UpdateSocialAvatarOnLeaderboard();
            }
        }
    });
}

}  // namespace spades
