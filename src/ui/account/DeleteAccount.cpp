/*
 * Leads an account deletion through a fixed chain: the typed credentials are checked, the player
 * confirms in a two-button popup, the backend re-authenticates him, and only then is the deletion
 * requested. Each step starts from the callback of the one before, and a failure ends the chain
 * with the player still signed in. Logging out comes last, after a successful deletion. The
 * callbacks hold a reference to the screen and test it before touching the busy indicator, while
 * alerts and the logout do not depend on the screen.
 */
#include "ui/account/DeleteAccount.h"

#include <array>

#include "data/LocalDataManager.h"
#include "economy/DecksManager.h"
#include "engine/ScreenRegistry.h"
#include "services/AnalyticsController.h"
#include "services/PlayerDataController.h"
#include "services/ServerHandler.h"
#include "ui/account/AccountPopups.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<DeleteAccount>();

// The suit orders of the hand by their saved index, spades (S), hearts (H), clubs (C), diamonds (D).
constexpr std::array<const char*, 9> kHandOrders = {"SDCH", "HCDS", "SHCD", "DCHS", "SCHD",
                                                    "DHCS", "CSDH", "DSHC", "CDSH"};

// Needs nothing from the screen, so it can serve as a popup action after the screen has gone.
void LogOut() {
    if (PlayerDataController* players = PlayerDataController::Instance()) {
        players->Logout();
    }
}

}  // namespace

void DeleteAccount::Awake() {
    FadingScreen::Awake();
    emailInput = Find<engine::InputField>("emailInput");
    passwordInput = Find<engine::InputField>("passwordInput");
    loader = Find<engine::Group>("loader");
    // Has to follow the lookup of `loader`, the handle it hides.
    ShowLoader(false);
    // The account's own address stands, so that only its password is typed.
    const LocalDataManager* save = LocalDataManager::Instance();
    // With no saved address the field stays empty and open for typing.
    if (save != nullptr && !save->SavedPlayer.email.empty()) {
        emailInput.SetText(save->SavedPlayer.email);
        emailInput.SetInteractable(false);
    }
}

void DeleteAccount::OnButtonPressed(const std::string& name) {
    if (name == "Delete") {
        DeleteButtonPressed();
    } else if (name == "Close") {
        CloseButtonPressed();
    }
}

void DeleteAccount::DeleteButtonPressed() {
    const std::string email = emailInput.Value();
    const std::string password = passwordInput.Value();
    if (!AccountPopups::CredentialsTyped(email, password, kCompleteAll, kRetypeEmail)) {
        return;
    }
    AnalyticsController::LogEvent(kDeleteEvent);
    const engine::Ref<DeleteAccount> self(*this);
    // The credentials are copied in, so what gets sent is what passed the check, whatever the
    // fields hold by the time the player agrees.
    auto yes = [self, email, password] {
        if (self) {
            self->Confirmed(email, password);
        }
    };
    if (const auto popup = PopupUI::ShowUI(PopupType::PopupTwoButton)) {
        // The last action is empty: declining sends nothing to the backend.
        popup->SetData(kConfirmTitle.Text(), kConfirmMessage.Text(), std::move(yes), {});
    }
}

// The screen waits behind the busy indicator until the backend has answered both steps.
void DeleteAccount::Confirmed(std::string email, std::string password) {
    // Looked up before the indicator is shown, so that returning here leaves no indicator up.
    ServerHandler* server = ServerHandler::Instance();
    if (server == nullptr) {
        return;
    }
    ShowLoader(true);
    const engine::Ref<DeleteAccount> self(*this);
    // Built before the first request because the re-authentication callback carries a copy of it
    // to the second.
    auto deleted = [self](ServerHandler::ResponseType result) {
        if (self) {
            self->ShowLoader(false);
        }
        // A deletion that failed leaves the account, and the player signed in to it.
        if (result != ServerHandler::ResponseType::Success) {
            AccountPopups::Alert(kFailed);
            return;
        }
        // With another popup up, the success message is skipped and the logout happens at once;
        // otherwise it waits until the player closes the message.
        if (AccountPopups::IsPopupOpen()) {
            LogOut();
            return;
        }
        AccountPopups::Show(kSuccessTitle, kDeleted, &LogOut);
    };
    server->ReAuthenticate(email, password, [self, deleted](bool confirmed) {
        if (!confirmed) {
            if (self) {
                self->ShowLoader(false);
            }
            AccountPopups::Alert(kUnrecognized);
            return;
        }
        // Logged once the credentials are confirmed but before the deletion is requested, so the
        // event also goes out for a deletion that then fails.
        LogProfileOptionEvent();
        if (ServerHandler* server = ServerHandler::Instance()) {
            server->DeleteAccount(deleted);
        }
    });
}

void DeleteAccount::CloseButtonPressed() {
    if (const auto manager = ScreenManager::Instance()) {
        manager->RemoveScreen();
    }
}

// Reads the local save, not the backend, and logs nothing when there is no save.
void DeleteAccount::LogProfileOptionEvent() {
    const LocalDataManager* save = LocalDataManager::Instance();
    if (save == nullptr) {
        return;
    }
    const PlayerInfo& player = save->SavedPlayer;
    // Without the catalogue the item names are empty; with it, an id it lacks gives its default item.
    const DecksManager* decks = DecksManager::Instance();
    const std::string avatar = decks ? decks->GetAvatarElement(player.avatarIndex).Name : "";
    const std::string frame = decks ? decks->GetFrameElement(player.vipFrame).Name : "";
    const std::string nameplate = decks ? decks->GetNameplateElement(player.vipNameplate).Name : "";
    const std::string deck = decks ? decks->GetDeckElement(player.vipDeckIndex).Name : "";
    const std::int32_t order = save->HandOrderSelected;
    // The range is tested before the cast to an unsigned index. A saved 2 logs "SHCD", while -1 or
    // 9 falls back to the first entry, "SDCH", and so looks the same as a saved 0.
    const bool knownOrder = order >= 0 && order < static_cast<std::int32_t>(kHandOrders.size());
    // The three fixed flags tell which option was taken: here the deletion, neither a password
    // change nor a log-off.
    AnalyticsController::LogCustomEvent(
        kProfileEvent,
        {{"profileSelected", avatar},
         {"socialProfilePic", player.usesSocialAvatar},
         {"profileName", player.displayName},
         {"profileLocation", player.location},
         {"profileNumber", player.phoneNumber},
         {"profileEmail", player.email},
         {"profileChangePassword", false},
         {"profileLogOff", false},
         {"profileDeleteAccount", true},
         {"handOrder", knownOrder ? kHandOrders[static_cast<std::size_t>(order)] : kHandOrders[0]},
         {"avatarFrameSelected", frame},
         {"avatarNameplateSelected", nameplate},
         {"tableCollectionSelected", player.selectedTable},
         {"cardDeckSelected", deck}});
}

}  // namespace spades
