#pragma once
// The house rules the player saved, and the room type of a private room made from them, as the host's
// rules travel to the invited players.

#include <optional>
#include <string>

#include "data/LocalDataManager.h"
#include "game/rules/HouseRules.h"
#include "multiplayer/MultiplayerDataController.h"

namespace spades::lobby {

// None without a save.
inline std::optional<HouseRules> SavedHouseRules() {
    const LocalDataManager* save = LocalDataManager::Instance();
    if (save == nullptr) {
        return std::nullopt;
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
    return saved;
}

inline std::string SavedRoomType() {
    const std::optional<HouseRules> saved = SavedHouseRules();
    return saved ? MultiplayerDataController::GetCurrentRoomType(*saved)
                 : MultiplayerDataController::GetDefaultRoomType();
}

}  // namespace spades::lobby
