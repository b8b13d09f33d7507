#pragma once
// The room type of a private room: the host's saved house rules, as they travel to the invited players.

#include <string>

#include "data/LocalDataManager.h"
#include "game/rules/HouseRules.h"
#include "multiplayer/MultiplayerDataController.h"

namespace spades::lobby {

inline std::string SavedRoomType() {
    const LocalDataManager* save = LocalDataManager::Instance();
    if (save == nullptr) {
        return MultiplayerDataController::GetDefaultRoomType();
    }
    HouseRules saved;
    saved.HouseTargetScore = save->HouseTargetScore;
    saved.Difficulty = save->Difficulty;
    saved.DiamondDueceHigh = save->DiamondDueceHigh;
    saved.TenForTwo = save->TenForTwo;
    saved.Bags = save->Bags;
    saved.FirstHandOpen = save->FirstHandOpen;
    saved.Boston = save->Boston;
    saved.Timer = save->Timer;
    saved.SpadesLead = save->SpadesLead;
    saved.Blind = save->Blind;
    saved.DoubleSetIndex = save->DoubleSetIndex;
    saved.PowerClock = save->PowerClock;
    saved.FirstHandBoard = save->FirstHandBoard;
    return MultiplayerDataController::GetCurrentRoomType(saved);
}

}  // namespace spades::lobby
