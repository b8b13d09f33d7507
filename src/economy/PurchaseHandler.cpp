/*
 * Adds a table skin to the saved player's owned tables: AddTable changes the save in memory, and
 * PurchaseTable goes on to store it and report the profile.
 */
#include "economy/PurchaseHandler.h"

#include <algorithm>

#include "data/LocalDataManager.h"
#include "economy/AccountLink.h"
#include "economy/GoalHandler.h"

namespace spades {

PurchaseHandler::PurchaseHandler() : Object("PurchaseHandler") {}

void PurchaseHandler::Awake() {
    instance = this;
    KeepAcrossScenes();
}

void PurchaseHandler::PurchaseTable(const TableManager::StoreTable& table) {
    // True also means that AddTable found the save, so Instance() isn't checked again.
    if (AddTable(table)) {
        LocalDataManager::Instance()->Save();
        AccountLink::ProfileChanged();
    }
}

bool PurchaseHandler::AddTable(const TableManager::StoreTable& table) {
    // Comes before the checks below, so the goals hear of a table already owned too.
    if (GoalHandler* goals = GoalHandler::Instance()) {
        goals->GotTable(table.id);
    }
    LocalDataManager* save = LocalDataManager::Instance();
    if (save == nullptr) {
        return false;
    }
    auto& owned = save->SavedPlayer.acquiredTables;
    if (!owned) {
        owned.emplace();
    }
    if (std::ranges::any_of(*owned, [&table](const TableInfo& each) { return each.id == table.id; })) {
        return false;
    }
    owned->emplace_back(table.id);
    return true;
}

}  // namespace spades
