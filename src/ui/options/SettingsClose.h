#pragma once
// What the settings screens do when they close: write every saved setting to the file, and take the
// screen off the stack.

#include "data/LocalDataManager.h"
#include "ui/ScreenManager.h"

namespace spades {

inline void SaveSettings() {
    if (LocalDataManager* save = LocalDataManager::Instance()) {
        save->Save();
    }
}

// The top screen goes, whichever screen asks: the one whose Close was pressed.
inline void CloseTopScreen() {
    if (const auto manager = ScreenManager::Instance()) {
        manager->RemoveScreen();
    }
}

}  // namespace spades
