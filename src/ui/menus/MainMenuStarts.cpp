#include <memory>

#include "ads/AdController.h"
#include "ads/AdvertController.h"
#include "data/LocalDataManager.h"
#include "economy/LocationHandler.h"
#include "engine/Log.h"
#include "game/loop/GameSimulation.h"
#include "game/rules/BaseRules.h"
#include "game/rules/HouseRules.h"
#include "game/table/GamePlayProfileHandler.h"
#include "game/table/ResultsScreen.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/MultiplayerHandler.h"
#include "services/AnalyticsController.h"
#include "ui/PopupUI.h"
#include "ui/lobby/LoadingInvite.h"
#include "ui/lobby/LobbyTexts.h"
#include "ui/lobby/MultiplayerCustomRoomUI.h"
#include "ui/lobby/MultiplayerInvitedUI.h"
#include "ui/lobby/MultiplayerJoiningUI.h"
#include "ui/lobby/SavedRoomType.h"
#include "ui/locations/LocationsUI.h"
#include "ui/locations/RewardMiniGame.h"
#include "ui/menus/MainMenu.h"

namespace spades {
namespace {

// A start that finds a game at the table already (a location's play button or a lobby reached while it
// runs) leaves that game as it stands: dealing it again would clear its hands under its running loop.
bool GameUnderway() {
    if (!GameSimulation::Instance()) {
        return false;
    }
    engine::Log::Info("a game is at the table already, so no other starts");
    return true;
}

// The game about to start is played on this device alone, whatever online game came before it.
void PlayOffline() {
    if (MultiplayerDataController* online = MultiplayerDataController::Instance()) {
        online->IsMultiplayer = false;
    }
}

// The saved player, or "Player 1" without a save, sits down to the new game under the rules in force.
void SeatUnderActiveRules(GameSimulation& game) {
    const HouseRules& rules = ActiveHouseRules();
    const LocalDataManager* save = LocalDataManager::Instance();
    game.Init(save != nullptr ? &save->SavedPlayer : nullptr,
              std::make_unique<BaseRules>(rules.HouseTargetScore, rules.SpadesLead, rules.DiamondDueceHigh,
                                          rules.Bags));
}

void HideTopTicker() {
    if (AdvertController* houseAd = AdvertController::Instance()) {
        houseAd->HideTopTicker();
    }
}

}  // namespace

// The game loop itself starts from the game screen's entry animation. Without a save the game is the
// screen's own: to 250 with bags, for "Player 1".
void MainMenu::StartGame() {
    if (GameUnderway()) {
        return;
    }
    LocationHandler::IsPlayingLocation = false;
    PlayOffline();
    const LocalDataManager* save = LocalDataManager::Instance();
    // The saved house rules become the rules in force for the game about to start.
    if (const std::optional<HouseRules> saved = lobby::SavedHouseRules()) {
        ActiveHouseRules() = *saved;
    }
    HideTopTicker();
    ResultsScreen::TotalCoinsEarned = 0;
    const engine::Ref<GameSimulation> game = GameSimulation::ShowUI();
    if (!game) {
        return;
    }
    game->Init(save != nullptr ? &save->SavedPlayer : nullptr,
               save != nullptr ? std::make_unique<BaseRules>(save->HouseTargetScore, save->SpadesLead,
                                                             save->DiamondDueceHigh, save->Bags)
                               : nullptr);
    if (AdController* ads = AdController::Instance()) {
        ads->RequestBanner(true);
    }
    AnalyticsController::LogCustomEvent(
        kGameStartEvent, {{"singlePlayerLocation", "none"},
                          {"locationTable", save != nullptr ? save->SavedPlayer.selectedTable : ""},
                          {"locationCompleteCount", "0"},
                          {"gameID", "0"},
                          {"coinbalance", save != nullptr ? save->Coins() : 0}});
}

void MainMenu::StartLocationGame() {
    if (GameUnderway()) {
        return;
    }
    LocationHandler::IsPlayingLocation = true;
    PlayOffline();
    HideTopTicker();
    ResultsScreen::TotalCoinsEarned = 0;
    const engine::Ref<GameSimulation> game =
        GameSimulation::ShowUI({.playLocationAgain = [] { LocationsUI::ShowLastLocation = true; }});
    if (!game) {
        return;
    }
    SeatUnderActiveRules(*game);
    if (AdController* ads = AdController::Instance()) {
        ads->RequestBanner(true);
    }
    const LocalDataManager* save = LocalDataManager::Instance();
    const LocationHandler* locations = LocationHandler::Instance();
    const auto location =
        locations != nullptr ? locations->GetLocation(LocationHandler::LocationId) : std::nullopt;
    const LocationData record =
        locations != nullptr ? locations->GetLocationIdData(LocationHandler::LocationId) : LocationData{};
    AnalyticsController::LogCustomEvent(
        kGameStartEvent, {{"singlePlayerLocation", location ? location->name : ""},
                          {"locationTable", save != nullptr ? save->SavedPlayer.selectedTable : ""},
                          {"locationCompleteCount", std::to_string(record.finished)},
                          {"gameID", "0"},
                          {"coinbalance", save != nullptr ? save->Coins() : 0}});
}

// The coin game of videos comes first, whatever the player makes of it.
void MainMenu::VipMultiplayerLobby() {
    const engine::Ref<MainMenu> self(*this);
    RewardMiniGame::Show(PopupType::PopupVIPThanks, [self](RewardMiniGame::ResultCode) {
        if (self) {
            self->OnMultiplayerLobby();
        }
    });
}

// The room's rules are in force before its lobby opens: the one rule set of random games, or the
// player's own saved rules for a private room.
void MainMenu::OnMultiplayerLobby() {
    GamePlayProfileHandler::AdWatchedBeforeMultiplayer = RewardMiniGame::RewardAmount > 0;
    if (!isInviteOrRandom) {
        MultiplayerDataController::SetRoomProperties(MultiplayerDataController::GetDefaultRoomType());
        if (const auto lobby = MultiplayerJoiningUI::ShowUI()) {
            lobby->SetConfirmCallBack(&MainMenu::StartMultiplayerGame).JoinRandomRoom();
        }
        return;
    }
    MultiplayerDataController::SetRoomProperties(lobby::SavedRoomType());
    if (const auto room = MultiplayerCustomRoomUI::ShowUI()) {
        room->SetConfirmCallBack(&MainMenu::StartMultiplayerGame);
    }
}

// The room has already put its rules into force and left the online flag set.
void MainMenu::StartMultiplayerGame() {
    if (GameUnderway()) {
        return;
    }
    LocationHandler::IsPlayingLocation = false;
    GameSimulation::WinStreak = 0;
    HideTopTicker();
    ResultsScreen::TotalCoinsEarned = 0;
    const engine::Ref<GameSimulation> game = GameSimulation::ShowUI();
    if (!game) {
        return;
    }
    SeatUnderActiveRules(*game);
}

// A code of a room with nobody in it fails at once; a room whose host seats nobody within the wait is
// left, so that the device doesn't stay in a room it has no seat in.
void MainMenu::JoinByCode() {
    const std::string code = codeInputField.Value();
    MultiplayerHandler* transport = MultiplayerHandler::Instance();
    if (code.empty() || transport == nullptr) {
        return;
    }
    if (MultiplayerDataController* online = MultiplayerDataController::Instance()) {
        online->ForgetLastRoom();
    }
    auto giveUp = [] {
        if (MultiplayerHandler* relay = MultiplayerHandler::Instance();
            relay != nullptr && !MultiplayerInvitedUI::Instance()) {
            relay->LeaveCurrentRoom();
        }
    };
    if (const auto overlay = LoadingInvite::ShowUI(LoadingInviteType::LoadingInvite)) {
        overlay->SetText(lobby::kLoadingRoom.Text());
        overlay->DestroyAfter(kJoinByCodeSeconds, giveUp);
    }
    transport->RejoinRoom(kJoinRegion, code, [](bool joined) {
        if (joined) {
            return;
        }
        PopupUI::ShowUI(PopupType::PopupOneButton)
            ->SetData(lobby::kFailedToJoinTitle.Text(), lobby::kFailedToJoinMessage.Text(), {}, {});
        LoadingInvite::Remove();
        if (MultiplayerHandler* relay = MultiplayerHandler::Instance()) {
            relay->LeaveCurrentRoom();
        }
    });
}

}  // namespace spades
