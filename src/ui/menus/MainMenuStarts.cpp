#include <memory>

#include "data/LocalDataManager.h"
#include "economy/LocationHandler.h"
#include "game/loop/GameSimulation.h"
#include "game/rules/BaseRules.h"
#include "game/rules/HouseRules.h"
#include "game/table/ResultsScreen.h"
#include "services/AnalyticsController.h"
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
    AnalyticsController::LogCustomEvent(
        kGameStartEvent, {{"singlePlayerLocation", "none"},
                          {"locationTable", save != nullptr ? save->SavedPlayer.selectedTable : ""},
                          {"locationCompleteCount", "0"},
                          {"gameID", "0"},
                          {"coinbalance", save != nullptr ? save->Coins() : 0}});
}

}  // namespace spades
