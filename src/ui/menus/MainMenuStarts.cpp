#include "data/LocalDataManager.h"
#include "game/rules/HouseRules.h"
#include "ui/menus/MainMenu.h"

namespace spades {

// The saved house rules become the rules in force for the game about to start.
void MainMenu::StartGame() {
    const LocalDataManager* save = LocalDataManager::Instance();
    if (save == nullptr) {
        return;
    }
    HouseRules& rules = ActiveHouseRules();
    rules.HouseTargetScore = save->HouseTargetScore;
    rules.Difficulty = save->Difficulty;
    rules.DiamondDueceHigh = save->DiamondDueceHigh;
    rules.TenForTwo = save->TenForTwo;
    rules.Bags = save->Bags;
    rules.FirstHandOpen = save->FirstHandOpen;
    rules.Boston = save->Boston;
    rules.Timer = save->Timer;
    rules.SpadesLead = save->SpadesLead;
    rules.Blind = save->Blind;
    rules.DoubleSetIndex = save->DoubleSetIndex;
    rules.PowerClock = save->PowerClock;
    rules.FirstHandBoard = save->FirstHandBoard;
}

}  // namespace spades
