/*
 * Keeps one hidden pattern row and clones it for each table that the catalogue lists for an event.
 * Attach must run first; until then SetRewards only clears the list.
 */
#include "ui/leaderboards/WeeklyPrizeTablesUI.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Templates.h"

namespace spades {

void WeeklyPrizeTablesUI::Attach(const engine::Group& list) {
    tableRef =
        engine::Templates::InstantiateIn<WeeklyPrizeTableElement>(WeeklyPrizeTableElement::kTemplate, list);
    if (tableRef) {
        tableRef->SetActive(false);
    }
}

void WeeklyPrizeTablesUI::SetRewards(const std::string& eventName) {
    // Old rows go before any early return, so prizes of another event never stay on show.
    Clear();
    const TableManager* catalogue = TableManager::Instance();
    if (catalogue == nullptr || !tableRef) {
        return;
    }
    const auto tables = catalogue->GetEventBasedTables(eventName);
    engine::Log::Info("Tables: {}", tables.size());
    for (const TableManager::StoreTable& table : tables) {
        auto row = engine::Templates::CloneSibling(*tableRef);
        if (!row) {
            continue;
        }
        row->SetData(table);
        instantiated.push_back(row);
    }
}

void WeeklyPrizeTablesUI::Clear() {
    for (const auto& row : instantiated) {
        // A row may already be gone, so each reference is tested before it is destroyed.
        if (row) {
            engine::Scene::Destroy(*row);
        }
    }
    instantiated.clear();
}

}  // namespace spades
