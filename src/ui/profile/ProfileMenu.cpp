#include "ui/profile/ProfileMenu.h"

#include <algorithm>

#include "data/LocalDataManager.h"
#include "data/RegexUtilities.h"
#include "economy/CoinManager.h"
#include "economy/DecksManager.h"
#include "engine/ScreenRegistry.h"
#include "engine/Time.h"
#include "game/rules/CardConstants.h"
#include "services/AnalyticsController.h"
#include "services/LeaderboardManager.h"
#include "services/PlayerDataController.h"
#include "services/ServerHandler.h"
#include "services/SocialManager.h"
#include "ui/PopupUI.h"
#include "ui/account/ChangeEmailScreen.h"
#include "ui/account/DeleteAccount.h"
#include "ui/options/SettingsClose.h"
#include "ui/profile/Wording.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<ProfileMenu>();

constexpr int kSuits = 4;
// The suit pictures, by suit: hearts, clubs, diamonds, spades.
constexpr const char* kSuitPictures[kSuits] = {"Images/Cards/Faces/HA", "Images/Cards/Faces/CA",
                                               "Images/Cards/Faces/DA", "Images/Cards/Faces/SA"};

struct SuitWord {
    char initial;
    std::string_view key;
    std::string_view english;
};
constexpr SuitWord kSuitWords[] = {
    {'H', "ProfileMenu/Hearts", "Hearts"},
    {'C', "ProfileMenu/Clubs", "Clubs"},
    {'D', "ProfileMenu/Diamonds", "Diamonds"},
    {'S', "ProfileMenu/Spades", "Spades"},
};

// An order's option, its suits named in the order its name gives them.
std::string OrderLabel(std::string_view initials) {
    std::string label;
    for (const char initial : initials) {
        for (const SuitWord& suit : kSuitWords) {
            if (suit.initial == initial) {
                label += (label.empty() ? "" : ", ") + Wording(suit.key, suit.english);
            }
        }
    }
    return label;
}

std::string Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

// The saved record; a blank one where the game has no save holder.
PlayerInfo& Record() {
    static PlayerInfo blank;
    return LocalDataManager::Instance() != nullptr ? LocalDataManager::GetSavedPlayer() : blank;
}

std::int64_t NowMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(engine::Calendar::UtcNow().time_since_epoch()).count();
}

}  // namespace

const ProfileMenu::ButtonRule ProfileMenu::kButtons[] = {
    {"Left", "", &ProfileMenu::StepLeft},
    {"Right", "", &ProfileMenu::StepRight},
    {"ChangePassword", "Profile_ChangePass_but", &ProfileMenu::ChangePassword},
    {"ChangeEmail", "Profile_ChangeEmail_but", &ProfileMenu::OpenChangeEmail},
    {"Delete", "Profile_Delete_submit", &ProfileMenu::OpenDeleteAccount},
    {"Logout", "Profile_Logoff_submit", &ProfileMenu::Logout},
    {"UnlockHandOrder", "", &ProfileMenu::UnlockHandOrder},
    {"Close", "", &ProfileMenu::Close},
};

void ProfileMenu::Awake() {
    FadingScreen::Awake();
    playerName_Text = Find<engine::Text>("playerName_Text");
    nameInput = Find<engine::InputField>("nameInput");
    emailInput = Find<engine::InputField>("emailInput");
    emailText = Find<engine::Text>("emailText");
    locationInput = Find<engine::InputField>("locationInput");
    numberInput = Find<engine::InputField>("numberInput");
    socialAvatarToggle = Find<engine::Toggle>("socialAvatarToggle");
    leftButton = Find<engine::Button>("Left");
    rightButton = Find<engine::Button>("Right");
    unlockHandOrder = Find<engine::Button>("UnlockHandOrder");
    handOrder = Find<engine::Dropdown>("handOrder");
    for (int i = 0; i < kSuits; ++i) {
        suitOrderImages[static_cast<std::size_t>(i)] = Find<engine::Image>("suitOrder" + std::to_string(i));
    }
    card = ProfileDisplayUI::Make(Find<engine::Group>("card"));
    std::vector<std::string> options;
    for (const std::string_view name : kOrderNames) {
        options.push_back(OrderLabel(name));
    }
    handOrder.SetOptions(options);
    const engine::Ref<ProfileMenu> self(*this);
    socialAvatarToggle.OnChanged([self](bool isOn) {
        if (self) {
            self->UseSocialAvatarTogglePressed(isOn);
        }
    });
    handOrder.OnChanged([self](int value) {
        if (self) {
            self->OnHandOrderValueChanged(value);
        }
    });
}

void ProfileMenu::Start() {
    FadingScreen::Start();
    LoadPlayerData();
}

engine::Sequence ProfileMenu::ShowScreen() {
    co_await ScreenManager::FadeScreen(canvasGroup, 0, 1);
    ReapplySocialAvatar();
}

void ProfileMenu::Update() {
    const std::string typed = nameInput.Value();
    if (typed != shownName) {
        shownName = typed;
        playerName_Text.SetText(typed);
        ChangeAvatar();
    }
}

void ProfileMenu::LoadPlayerData() {
    const PlayerInfo& r = Record();
    const std::string name = r.displayName == kEmptyName ? std::string() : r.displayName;
    shownName = name;
    playerName_Text.SetText(name);
    nameInput.SetText(name);
    emailInput.SetText(r.email);
    locationInput.SetText(r.location);
    numberInput.SetText(r.phoneNumber);
    currentAvatarIndex = r.avatarIndex;
    ReapplySocialAvatar();
    const LocalDataManager* save = LocalDataManager::Instance();
    const bool purchased = save != nullptr && save->HandOrderPurchased;
    ShowHandOrder(purchased);
    if (purchased) {
        handOrder.SetValue(save->HandOrderSelected);
        OnHandOrderValueChanged(save->HandOrderSelected);
    }
    // An e-mail can be typed only into a record that has none.
    emailInput.SetVisible(r.email.empty());
    emailText.SetText(r.email);
    emailText.SetVisible(!r.email.empty());
}

void ProfileMenu::ReapplySocialAvatar() {
    const bool uses = Record().usesSocialAvatar;
    socialAvatarToggle.SetOn(uses);
    UseSocialAvatarTogglePressed(uses);
}

void ProfileMenu::UseSocialAvatarTogglePressed(bool value) {
    if (!value) {
        AnalyticsController::LogEvent("Profile_FbPic_OFF");
        if (SocialManager* social = SocialManager::Instance()) {
            social->Reset();
        }
        socialAvatarShown = false;
        leftButton.SetVisible(true);
        rightButton.SetVisible(true);
        ChangeAvatar();
        return;
    }
    const std::int64_t paidUntil = Record().socialAvatarExpiryDate;
    SocialManager* social = SocialManager::Instance();
    if (paidUntil == 0 || paidUntil < NowMillis() || social == nullptr) {
        // The picture is bought for a period in the avatar store, which opens here once the game has it.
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
        PlayerInfo& r = Record();
        r.usesSocialAvatar = true;
        r.socialAvatar = SocialManager::Instance()->AvatarURL();
        self->socialAvatarShown = true;
        self->leftButton.SetVisible(false);
        self->rightButton.SetVisible(false);
        self->ChangeAvatar();
        if (PlayerDataController* players = PlayerDataController::Instance()) {
            players->UpdatesocialAvatarOnLeaderboard();
        }
        AnalyticsController::LogEvent("Profile_FbPic_ON");
    });
}

PlayerInfo ProfileMenu::Preview() const {
    PlayerInfo shown = Record();
    shown.avatarIndex = currentAvatarIndex;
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
    const int n = catalogue != nullptr ? static_cast<int>(catalogue->Avatars().size()) : 0;
    const PlayerInfo& r = Record();
    // At most once round the catalogue: avatars that cost videos and aren't owned are stepped over.
    for (int step = 0; step < n; ++step) {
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

void ProfileMenu::ShowHandOrder(bool purchased) const {
    unlockHandOrder.SetVisible(!purchased);
    handOrder.SetVisible(purchased);
}

void ProfileMenu::PurchaseHandOrder() {
    const CoinManager* wallet = CoinManager::Instance();
    if (wallet == nullptr || wallet->playerCoins < kHandOrderPrice) {
        PopupUI::ShowUI(PopupType::PopupOneButton)
            ->SetData(Wording("ProfileMenu/NotEnoughTitle", kNotEnoughTitle),
                      Wording("ProfileMenu/NotEnoughMessage", kNotEnoughMessage), {}, {});
        return;
    }
    auto buy = [self = engine::Ref<ProfileMenu>(*this)] {
        CoinManager* coins = CoinManager::Instance();
        LocalDataManager* save = LocalDataManager::Instance();
        if (!self || coins == nullptr || save == nullptr) {
            return;
        }
        coins->DebitCoins(kHandOrderPrice);
        save->HandOrderPurchased = true;
        self->ShowHandOrder(true);
        AnalyticsController::LogEvent("Profile_HandOrder_Purchased");
        self->SaveChanges();
    };
    PopupUI::ShowUI(PopupType::PopupTwoButtonWithTitleOnly)
        ->SetData(Wording("ProfileMenu/SpendTitle", kSpendTitle), "", std::move(buy), {});
}

void ProfileMenu::UnlockHandOrder() {
    PurchaseHandOrder();
    AnalyticsController::LogEvent("Profile_Unlock_HandOrder");
}

void ProfileMenu::OnHandOrderValueChanged(int value) {
    if (LocalDataManager* save = LocalDataManager::Instance()) {
        save->HandOrderSelected = value;
    }
    for (int suit = 0; suit < kSuits; ++suit) {
        const int position = CardConstants::GetSuitForOrder(value, suit);
        if (position >= 0 && position < kSuits) {
            suitOrderImages[static_cast<std::size_t>(position)].SetPicture(kSuitPictures[suit]);
        }
    }
}

void ProfileMenu::SaveChanges() {
    PlayerInfo r = Record();
    const std::string name = Trimmed(nameInput.Value());
    const std::string location = Trimmed(locationInput.Value());
    const std::string phone = Trimmed(numberInput.Value());
    const std::string email = Trimmed(emailInput.Value());
    if (!name.empty()) {
        r.displayName = name;
    }
    if (!location.empty()) {
        r.location = location;
    }
    if (!phone.empty()) {
        r.phoneNumber = phone;
    }
    if (!email.empty() && r.email.empty() && RegexUtilities::IsValidEmail(email)) {
        r.email = email;
    }
    const bool usesSocial = socialAvatarToggle.IsOn();
    if (r.usesSocialAvatar != usesSocial) {
        if (PlayerDataController* players = PlayerDataController::Instance()) {
            players->UpdatesocialAvatarOnLeaderboard();
        }
    }
    r.avatarIndex = currentAvatarIndex;
    r.usesSocialAvatar = usesSocial;
    if (!usesSocial) {
        r.socialAvatar.clear();
    }
    if (PlayerDataController* players = PlayerDataController::Instance()) {
        players->UpdateLocalPlayerInfo(r);
    } else {
        Record() = r;
    }
}

void ProfileMenu::LogProfileOptionEvent() {
    const PlayerInfo& r = Record();
    const DecksManager* catalogue = DecksManager::Instance();
    const LocalDataManager* save = LocalDataManager::Instance();
    const int order = save != nullptr ? std::clamp(save->HandOrderSelected, 0, kHandOrders - 1) : 0;
    nlohmann::ordered_json parameters;
    parameters["profileSelected"] = catalogue ? catalogue->GetAvatarElement(currentAvatarIndex).Name : "";
    parameters["facebookProfilePic"] = r.usesSocialAvatar;
    parameters["profileName"] = r.displayName;
    parameters["profileLocation"] = r.location;
    parameters["profileNumber"] = r.phoneNumber;
    parameters["profileEmail"] = r.email;
    parameters["profileChangePassword"] = passwordChangeRequested;
    parameters["profileLogOff"] = hasLoggedOut;
    parameters["profileDeleteAccount"] = false;
    parameters["handOrder"] = kOrderNames[static_cast<std::size_t>(order)];
    parameters["avatarFrameSelected"] = catalogue ? catalogue->GetFrameElement(r.vipFrame).Name : "";
    parameters["avatarNameplateSelected"] =
        catalogue ? catalogue->GetNameplateElement(r.vipNameplate).Name : "";
    parameters["tableCollectionSelected"] = r.selectedTable;
    parameters["cardDeckSelected"] = catalogue ? catalogue->GetDeckElement(r.vipDeckIndex).Name : "";
    AnalyticsController::LogCustomEvent("profileOptions", parameters);
}

void ProfileMenu::OnButtonPressed(const std::string& name) {
    const auto* rule = std::find_if(std::begin(kButtons), std::end(kButtons),
                                    [&name](const ButtonRule& each) { return each.name == name; });
    if (rule == std::end(kButtons)) {
        return;
    }
    if (!rule->eventBefore.empty()) {
        AnalyticsController::LogEvent(rule->eventBefore);
    }
    if (rule->action != nullptr) {
        (this->*rule->action)();
    }
}

void ProfileMenu::ChangePassword() {
    // The mail goes out or not; the player is told nothing either way.
    if (ServerHandler* server = ServerHandler::Instance()) {
        server->ForgotPassword(Record().email, {});
    }
    passwordChangeRequested = true;
}

void ProfileMenu::Logout() {
    hasLoggedOut = true;
    LogProfileOptionEvent();
    if (PlayerDataController* players = PlayerDataController::Instance()) {
        players->LogoutFromServer();
    }
}

void ProfileMenu::OpenChangeEmail() {
    ChangeEmailScreen::ShowUI();
}

void ProfileMenu::OpenDeleteAccount() {
    DeleteAccount::ShowUI();
}

void ProfileMenu::Close() {
    SaveChanges();
    CloseTopScreen();
    if (!hasLoggedOut) {
        LogProfileOptionEvent();
    }
}

}  // namespace spades
