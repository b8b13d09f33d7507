#include <memory>

#include "ads/AdController.h"
#include "ads/AdvertController.h"
#include "data/LocalDataManager.h"
#include "economy/LocationHandler.h"
#include "game/loop/GameSimulation.h"
#include "game/rules/BaseRules.h"
#include "game/rules/HouseRules.h"
#include "game/table/ResultsScreen.h"
#include "services/AnalyticsController.h"
#include "ui/locations/LocationsUI.h"
#include "ui/menus/MainMenu.h"

namespace spades {
namespace {

// The saved house rules become the rules in force for the game about to start.
void TakeSavedRules(const LocalDataManager& save) {
    HouseRules& rules = ActiveHouseRules();
    rules.HouseTargetScore = save.HouseTargetScore;
    rules.Difficulty = save.Difficulty;
    rules.DiamondDueceHigh = save.DiamondDueceHigh;
    rules.TenForTwo = save.TenForTwo;
    rules.Bags = save.Bags;
    rules.FirstHandOpen = save.FirstHandOpen;
    rules.Boston = save.Boston;
    rules.Timer = save.Timer;
    rules.SpadesLead = save.SpadesLead;
    rules.Blind = save.Blind;
    rules.DoubleSetIndex = save.DoubleSetIndex;
    rules.PowerClock = save.PowerClock;
    rules.FirstHandBoard = save.FirstHandBoard;
}

}  // namespace

// The game loop itself starts from the game screen's entry animation. Without a save the game is the
// screen's own: to 250 with bags, for "Player 1".
void MainMenu::StartGame() {
    if (AdvertController* houseAd = AdvertController::Instance()) {
        houseAd->HideTopTicker();
    }
    LocationHandler::IsPlayingLocation = false;
    const LocalDataManager* save = LocalDataManager::Instance();
    if (save != nullptr) {
        TakeSavedRules(*save);
    }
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
    if (AdvertController* houseAd = AdvertController::Instance()) {
        houseAd->HideTopTicker();
    }
    LocationHandler::IsPlayingLocation = true;
    ResultsScreen::TotalCoinsEarned = 0;
    const engine::Ref<GameSimulation> game =
        GameSimulation::ShowUI({.playLocationAgain = [] { LocationsUI::ShowLastLocation = true; }});
    if (!game) {
        return;
    }
    const HouseRules& rules = ActiveHouseRules();
    const LocalDataManager* save = LocalDataManager::Instance();
    game->Init(save != nullptr ? &save->SavedPlayer : nullptr,
               std::make_unique<BaseRules>(rules.HouseTargetScore, rules.SpadesLead, rules.DiamondDueceHigh,
                                           rules.Bags));
    if (AdController* ads = AdController::Instance()) {
        ads->RequestBanner(true);
    }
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

}  // namespace spades
