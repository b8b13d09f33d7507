/*
 * Runs the profile form from load to close. Start copies the saved record into the fields, Update
 * follows the name as it is typed, and button names are looked up in a table of member functions.
 * Typed texts and the stepped avatar stay in the form until SaveChanges gathers them into a copy
 * of the record and hands it to PlayerDataController, or writes it back itself when there is no
 * controller. The usage report is sent by Logout or, without a logout, by Close.
 */
#include "ui/profile/ProfileMenu.h"

#include <algorithm>

#include "data/LocalDataManager.h"
#include "data/RegexUtilities.h"
#include "economy/DecksManager.h"
#include "engine/ScreenRegistry.h"
#include "services/AnalyticsController.h"
#include "services/PlayerDataController.h"
#include "services/ServerHandler.h"
#include "ui/account/ChangeEmailScreen.h"
#include "ui/account/DeleteAccount.h"
#include "ui/options/SettingsClose.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<ProfileMenu>();

// Strips the blanks at both ends: " Ann Lee " gives "Ann Lee", and text of nothing but blanks
// gives an empty string, which SaveChanges takes as no input. Without the early return, substr
// would get npos as its start and throw.
std::string Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

}  // namespace

// The saved record; a blank one where the game has no save holder.
PlayerInfo& ProfileMenu::Record() {
    // One blank serves every call, so without a save holder the edits still last from one visit to
    // the next while the program runs.
    static PlayerInfo blank;
    return LocalDataManager::Instance() != nullptr ? LocalDataManager::GetSavedPlayer() : blank;
}

// The second column is logged before the action. Rows that leave it empty report after acting: the
// arrows, for one, need the index they land on for the event's name.
const ProfileMenu::ButtonRule ProfileMenu::kButtons[] = {
    {"Left", "", &ProfileMenu::StepLeft},
    {"Right", "", &ProfileMenu::StepRight},
    {"ChangePassword", "Profile_ChangePass_but", &ProfileMenu::ChangePassword},
    {"ChangeEmail", "Profile_ChangeEmail_but", &ProfileMenu::ChangeEmail},
    {"Delete", "Profile_Delete_submit", &ProfileMenu::Delete},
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
    for (std::size_t i = 0; i < suitOrderImages.size(); ++i) {
        suitOrderImages[i] = Find<engine::Image>("suitOrder" + std::to_string(i));
    }
    card = ProfileDisplayUI::Make(Find<engine::Group>("card"));
    // Filled before OnChanged is attached, so setting the options can't pass for a choice by the
    // player and overwrite the saved order.
    handOrder.SetOptions(HandOrderOptions());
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
    // This handler holds a plain this, unlike the callbacks in Awake, which test a Ref before use.
    // OnDestroy therefore has to take it off, by the id kept here.
    updatePlayerInfoHandler = PlayerDataController::UpdatePlayerInfoEvent.Add(
        *this, [this](bool hasErrors, const PlayerInfo& playerInfo) {
            PlayerDataController_UpdatePlayerInfoEvent(hasErrors, playerInfo);
        });
}

void ProfileMenu::OnDestroy() {
    PlayerDataController::UpdatePlayerInfoEvent.Remove(updatePlayerInfoHandler);
    FadingScreen::OnDestroy();
}

// The incoming texts replace whatever is typed. shownName is left alone, so the next Update sees a
// changed name and refreshes the heading and the card.
void ProfileMenu::PlayerDataController_UpdatePlayerInfoEvent(bool /*hasErrors*/,
                                                             const PlayerInfo& playerInfo) {
    nameInput.SetText(playerInfo.displayName);
    emailInput.SetText(playerInfo.email);
    locationInput.SetText(playerInfo.location);
    numberInput.SetText(playerInfo.phoneNumber);
    currentAvatarIndex = playerInfo.avatarIndex;
    ReapplySocialAvatar(!storeOffered);
}

// A player back from the avatar store without buying finds the profile with the switch off, and isn't
// sent there again: closing the profile then drops the lapsed picture.
engine::Sequence ProfileMenu::ShowScreen() {
    co_await ScreenManager::FadeScreen(canvasGroup, 0, 1);
    ReapplySocialAvatar(!storeOffered);
}

// Compares with the last name shown, so the card is redrawn only when the text has changed; each
// redraw goes through SetProfile, which fetches a social picture anew.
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
    const std::string name = r.displayName == LocalDataManager::kNoName ? std::string() : r.displayName;
    // shownName and currentAvatarIndex are set before ReapplySocialAvatar, which may redraw the
    // card from them. It also keeps the next Update from redrawing for a name already shown.
    shownName = name;
    playerName_Text.SetText(name);
    nameInput.SetText(name);
    emailInput.SetText(r.email);
    locationInput.SetText(r.location);
    numberInput.SetText(r.phoneNumber);
    currentAvatarIndex = r.avatarIndex;
    // The store for a picture whose month is over opens once the screen has shown, not before.
    ReapplySocialAvatar(false);
    const LocalDataManager* save = LocalDataManager::Instance();
    const bool purchased = save != nullptr && save->HandOrderPurchased;
    ShowHandOrder(purchased);
    if (purchased) {
        handOrder.SetValue(save->HandOrderSelected);
        // Draws the suit preview whether or not SetValue raises OnChanged.
        OnHandOrderValueChanged(save->HandOrderSelected);
    }
    // An e-mail can be typed only into a record that has none.
    emailInput.SetVisible(r.email.empty());
    emailText.SetText(r.email);
    emailText.SetVisible(!r.email.empty());
}

// Also run after a hand-order purchase, with the profile still open. A blank field keeps the saved
// value, so a location of spaces leaves the old one; the avatar and the switch are written every
// time.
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
    // An address already in the record wins: the update handler may have put another in the field,
    // and it is ignored here. One that fails the check is dropped without a message.
    if (!email.empty() && r.email.empty() && RegexUtilities::IsValidEmail(email)) {
        r.email = email;
    }
    const bool usesSocial = socialAvatarToggle.IsOn();
    if (r.usesSocialAvatar != usesSocial) {
        if (PlayerDataController* players = PlayerDataController::Instance()) {
            players->UpdateSocialAvatarOnLeaderboard();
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
    // Keeps the index inside kOrderNames: a saved 12 is reported as order 8, CDSH, and -1 as order
    // 0, SDCH.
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
    // Set even with no server to ask: it tells the report that a password change was requested,
    // not that a mail went out.
    passwordChangeRequested = true;
}

void ProfileMenu::ChangeEmail() {
    ChangeEmailScreen::ShowUI();
}

void ProfileMenu::Delete() {
    DeleteAccount::ShowUI();
}

void ProfileMenu::Logout() {
    // Set first, so the report shows the logout and Close doesn't send a second one. The report
    // goes ahead of LogoutFromServer and so reads the record as it stood before the logout.
    hasLoggedOut = true;
    LogProfileOptionEvent();
    if (PlayerDataController* players = PlayerDataController::Instance()) {
        players->LogoutFromServer();
    }
}

void ProfileMenu::Close() {
    // Saved while the screen is still up, as the values come from its fields.
    SaveChanges();
    CloseTopScreen();
    if (!hasLoggedOut) {
        LogProfileOptionEvent();
    }
}

}  // namespace spades
