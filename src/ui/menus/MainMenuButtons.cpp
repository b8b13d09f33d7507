/*
 * Answers the main menu's buttons: a press is looked up by the pressed object's name in one table,
 * the row's event is logged if it has one, and its member function runs. Some handlers open a
 * screen outright; others first ask about the network or the saved player's registration, which
 * are read afresh on each press. Single player chooses between the location carousel, the login
 * prompt and the game itself, while both online buttons share one path to the lobby. Popup
 * callbacks that need the menu hold a Ref and test it, because the menu may be gone when the
 * player answers.
 */
#include <algorithm>

#include "data/LocalDataManager.h"
#include "economy/GoalHandler.h"
#include "economy/LocationHandler.h"
#include "services/AnalyticsController.h"
#include "services/PlayerDataController.h"
#include "services/ServerHandler.h"
#include "ui/OfflineManager.h"
#include "ui/PopupUI.h"
#include "ui/account/RegisterScreen.h"
#include "ui/goals/GoalInstructionsUI.h"
#include "ui/goals/GoalsUI.h"
#include "ui/leaderboards/LeaderboardNonRegistered.h"
#include "ui/leaderboards/LeaderboardsMenu.h"
#include "ui/locations/BankMenu.h"
#include "ui/locations/LocationsUI.h"
#include "ui/menus/CreditsMenu.h"
#include "ui/menus/MainMenu.h"
#include "ui/news/AnnouncementController.h"
#include "ui/options/OptionsMenu.h"
#include "ui/store/StoreMenu.h"
#include "ui/store/VipRoom.h"

namespace spades {
namespace {

// Without a save the player counts as unregistered, so the buttons that ask take their signed-out
// path.
bool IsRegistered() {
    const LocalDataManager* save = LocalDataManager::Instance();
    return save != nullptr && save->SavedPlayer.isRegistered;
}

// Without an OfflineManager the game counts as online, so its absence blocks no button. This one
// asks silently, for callers that word their own popup.
bool IsOnline() {
    const auto offline = OfflineManager::Instance();
    return !offline || offline->IsOnline();
}

bool IsOnlineAndShowPopupIfNot() {
    const auto offline = OfflineManager::Instance();
    return !offline || offline->IsOnlineAndShowPopupIfNot();
}

// A registered player online sees the carousel once more than one location has arrived.
bool OffersLocations() {
    // The network isn't asked here: SinglePlayerAction has already returned for an offline player.
    // A list of one location answers no, and a registered player then goes straight to StartGame.
    const LocationHandler* locations = LocationHandler::Instance();
    return IsRegistered() && locations != nullptr && locations->GetLocations().size() > 1;
}

}  // namespace

// The buttons of the menu by the pressed object's name.
const MainMenu::ButtonRule MainMenu::kButtons[] = {
    {"SinglePlayer", "MM_Start_but", &MainMenu::SinglePlayerAction},
    {"Leaderboards", "MM_Leaderboards_but", &MainMenu::OpenLeaderboards},
    {"Credits", "MM_Credits_but", &MainMenu::OpenCredits},
    {"Register", "", &MainMenu::Register},
    {"Join", "", &MainMenu::JoinByCode},
    {"Options", "MM_Options_but", &MainMenu::OpenOptions},
    {"Invite", "", &MainMenu::Invite},
    {"Multiplayer", "", &MainMenu::Multiplayer},
    {"Store", "MM_Store_but", &MainMenu::OpenStore},
    {"Logout", "", &MainMenu::Logout},
    {"Bank", "MM_Bank_but", &MainMenu::OpenBank},
    {"Announcement", "MM_NewsUpdate_but", &MainMenu::OpenNews},
    {"VIP", "MM_GoVIP_but", &MainMenu::OpenVipRoom},
    {"Goals", "", &MainMenu::OpenGoals},
};

void MainMenu::OnButtonPressed(const std::string& name) {
    // The match is exact, case included, and a name without a row is ignored.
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

void MainMenu::OpenStore() {
    StoreMenu::ShowUI();
}

void MainMenu::OpenVipRoom() {
    VipRoom::ShowUI();
}

// Offline, the player is told so and nothing opens; a player who hasn't signed in sees only the leaders.
void MainMenu::OpenLeaderboards() {
    if (!IsOnlineAndShowPopupIfNot()) {
        return;
    }
    if (IsRegistered()) {
        LeaderboardsMenu::ShowUI();
    } else {
        LeaderboardNonRegistered::ShowUI();
    }
}

void MainMenu::OpenNews() {
    if (IsOnlineAndShowPopupIfNot()) {
        AnnouncementController::ShowAnnouncement();
    }
}

void MainMenu::OpenBank() {
    BankMenu::ShowUI();
}

void MainMenu::OpenGoals() {
    // A missing goal handler is treated like instructions not yet passed, so the instructions
    // open.
    const GoalHandler* goals = GoalHandler::Instance();
    if (goals != nullptr && goals->HasInstructionPassed) {
        GoalsUI::ShowUI();
    } else {
        GoalInstructionsUI::ShowUI();
    }
}

// Whoever hasn't registered gets the full boards, with their own place on them.
void MainMenu::Register() {
    if (IsRegistered()) {
        PopupUI::ShowUI(PopupType::PopupOneButton)
            ->SetData(kAlertTitle.Text(), kAlreadyRegistered.Text(), {}, {});
    } else {
        LeaderboardsMenu::ShowUI();
    }
}

// The profile goes up first. When that upload fails the player is told, and may stay signed in to try
// again later or sign out anyway.
void MainMenu::Logout() {
    ServerHandler* server = ServerHandler::Instance();
    if (server == nullptr) {
        return;
    }
    // The callback captures nothing of the menu and so works after the menu is gone. The handler
    // is looked up again in `anyway`, since the player may answer much later. That second SignOut
    // gets an empty callback, so it can't bring this prompt up again.
    server->SignOut(
        [](ServerHandler::ResponseType result) {
            if (result != ServerHandler::ResponseType::Failed) {
                return;
            }
            auto anyway = [] {
                if (ServerHandler* server = ServerHandler::Instance()) {
                    server->SignOut({}, false);
                }
            };
            PopupUI::ShowUI(PopupType::PopupTwoButton)
                ->SetData(PlayerDataController::kUploadFailedTitle.Text(),
                          PlayerDataController::kUploadFailedMessage.Text(), anyway, {});
        },
        true);
}

void MainMenu::Invite() {
    AskForOnlineGame(true);
}

void MainMenu::Multiplayer() {
    AskForOnlineGame(false);
}

void MainMenu::AskForOnlineGame(bool invite) {
    // Passing nullptr makes "no" simply close the matter: an online game has nothing to fall back
    // on, unlike single player, which passes StartGame.
    if (!IsRegistered()) {
        ShowLoginPrompt(nullptr);
        return;
    }
    // Stored on the menu because OnMultiplayerLobby reads it only later, from the callback of the
    // reward game that comes first.
    isInviteOrRandom = invite;
    VipMultiplayerLobby();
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
    auto yes = [] { RegisterScreen::ShowUI(); };
    PopupUI::ShowUI(PopupType::PopupTwoButton)
        ->SetData(kLoginTitle.Text(), kLoginMessage.Text(), yes, std::move(no));
}

void MainMenu::SinglePlayerAction() {
    // This returns before GamePlayed is set, so an offline game doesn't use up the run's one login
    // prompt.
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
    // Worked out before the flag is set, or the prompt would never appear. An unregistered
    // player's first online tap finds GamePlayed false and is asked; the second finds it true and
    // goes straight to StartGame.
    const bool askToLogIn = !IsRegistered() && !GamePlayed;
    GamePlayed = true;
    if (OffersLocations()) {
        LocationsUI::ShowUI();
        return;
    }
    if (askToLogIn) {
        ShowLoginPrompt(&MainMenu::StartGame);
        return;
    }
    StartGame();
}

}  // namespace spades
