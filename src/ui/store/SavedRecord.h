#pragma once
// The stores' way to the saved player record: none before the save holder is made, its local write, and
// its upload to the cloud profile when the backend is there.

#include "data/LocalDataManager.h"
#include "data/PlayerInfo.h"
#include "services/PlayerDataController.h"

namespace spades {

inline PlayerInfo* SavedRecord() {
    LocalDataManager* save = LocalDataManager::Instance();
    return save != nullptr ? &save->SavedPlayer : nullptr;
}

inline void SaveLocally() {
    if (LocalDataManager* save = LocalDataManager::Instance()) {
        save->Save();
    }
}

// The saved record becomes the player's and goes up to the cloud profile.
inline void UploadRecord() {
    PlayerDataController* players = PlayerDataController::Instance();
    if (players != nullptr && LocalDataManager::Instance() != nullptr) {
        players->UpdateLocalPlayerInfo(LocalDataManager::GetSavedPlayer());
    }
}

}  // namespace spades
