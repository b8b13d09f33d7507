#include <algorithm>

#include "data/LocalDataManager.h"
#include "services/AnalyticsController.h"
#include "services/ServerHandler.h"
#include "ui/OfflineManager.h"
#include "ui/PopupUI.h"
#include "ui/menus/CreditsMenu.h"
#include "ui/menus/MainMenu.h"
#include "ui/options/OptionsMenu.h"

namespace spades {
namespace {

bool IsRegistered() {
    const LocalDataManager* save = LocalDataManager::Instance();
    return save != nullptr && save->SavedPlayer.isRegistered;
}

bool IsOnline() {
    const auto offline = OfflineManager::Instance();
    return !offline || offline->IsOnline();
}

bool IsOnlineAndShowPopupIfNot() {
    const auto offline = OfflineManager::Instance();
    return !offline || offline->IsOnlineAndShowPopupIfNot();
}

}  // namespace

// The buttons of the menu by the pressed object's name. A button whose screen belongs to a later part
// of the game ("Join", "Store", "Bank", "VIP", "Goals") logs its event here and gains its action with
// that screen.
const MainMenu::ButtonRule MainMenu::kButtons[] = {
    {"SinglePlayer", "MM_Start_but", &MainMenu::SinglePlayerAction},
    {"Leaderboards", "MM_Leaderboards_but", &MainMenu::OpenLeaderboards},
    {"Credits", "MM_Credits_but", &MainMenu::OpenCredits},
    {"Register", "", &MainMenu::Register},
    {"Join", "", nullptr},
    {"Options", "MM_Options_but", &MainMenu::OpenOptions},
    {"Invite", "", &MainMenu::Invite},
    {"Multiplayer", "", &MainMenu::Multiplayer},
    {"Store", "MM_Store_but", nullptr},
    {"Logout", "", &MainMenu::Logout},
    {"Bank", "MM_Bank_but", nullptr},
    {"Announcement", "MM_NewsUpdate_but", &MainMenu::OpenNews},
    {"VIP", "MM_GoVIP_but", nullptr},
    {"Goals", "", nullptr},
};

void MainMenu::OnButtonPressed(const std::string& name) {
    const auto* rule = std::find_if(std::begin(kButtons), std::end(kButtons),
                                    [&name](const ButtonRule& each) { return each.name == name; });
    if (rule == std::end(kButtons)) {
        return;
    }
    if (!rule->event.empty()) {
        AnalyticsController::LogEvent(rule->event);
    }
    if (rule->action != nullptr) {
        (this->*rule->action)();
    }
}

void MainMenu::OpenCredits() {
    CreditsMenu::ShowUI();
}

void MainMenu::OpenOptions() {
    OptionsMenu::ShowUI();
}

// Offline, the player is told so and nothing opens; the boards themselves come with the accounts.
void MainMenu::OpenLeaderboards() {
    IsOnlineAndShowPopupIfNot();
}

void MainMenu::OpenNews() {
    IsOnlineAndShowPopupIfNot();
}

void MainMenu::Register() {
    if (IsRegistered()) {
        PopupUI::ShowUI(PopupType::PopupOneButton)
            ->SetData(kAlertTitle.Text(), kAlreadyRegistered.Text(), {}, {});
    }
}

// The profile goes up first; what follows the sign-out is the backend's, so the answer is not waited for.
void MainMenu::Logout() {
    if (ServerHandler* backend = ServerHandler::Instance()) {
        backend->SignOut({}, true);
    }
}

void MainMenu::Invite() {
    AskForOnlineGame(true);
}

void MainMenu::Multiplayer() {
    AskForOnlineGame(false);
}

void MainMenu::AskForOnlineGame(bool invite) {
    if (!IsRegistered()) {
        ShowLoginPrompt(nullptr);
        return;
    }
    isInviteOrRandom = invite;
}

void MainMenu::ShowLoginPrompt(void (MainMenu::*onNo)()) {
    const engine::Ref<MainMenu> self(*this);
    PopupUI::Action no;
    if (onNo != nullptr) {
        no = [self, onNo] {
            if (self) {
                (self.Get()->*onNo)();
            }
        };
    }
    PopupUI::ShowUI(PopupType::PopupTwoButton)
        ->SetData(kLoginTitle.Text(), kLoginMessage.Text(), {}, std::move(no));
}

void MainMenu::SinglePlayerAction() {
    if (!IsOnline()) {
        const engine::Ref<MainMenu> self(*this);
        PopupUI::ShowUI(PopupType::PopupOneButton)
            ->SetData(OfflineManager::kOfflineTitle.Text(), OfflineManager::kOfflineMessage.Text(),
                      [self] {
                          if (self) {
                              self->StartGame();
                          }
                      },
                      {});
        return;
    }
    const bool askToLogIn = !IsRegistered() && !GamePlayed;
    GamePlayed = true;
    if (askToLogIn) {
        ShowLoginPrompt(&MainMenu::StartGame);
        return;
    }
    StartGame();
}

}  // namespace spades
