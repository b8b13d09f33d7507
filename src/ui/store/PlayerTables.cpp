/*
 * Builds the ordered list of tables a player may play on by joining the catalogue's lists with the
 * player's own grants, and answers whether a single table is owned. Player record and catalogue
 * are only read, and the result is a fresh vector of copies. Ownership goes by id through
 * HasGranted, which also keeps the in-app pass from adding a table that the grants have already
 * brought in.
 */
#include "ui/store/PlayerTables.h"

#include <algorithm>
#include <ranges>

#include "engine/Log.h"

namespace spades {
namespace {

using StoreTable = TableManager::StoreTable;

bool HasGranted(const PlayerInfo& player, const std::string& id) {
    return player.acquiredTables && std::ranges::any_of(*player.acquiredTables, [&id](const TableInfo& each) {
               return each.id == id;
           });
}

}  // namespace

bool PlayerTables::IsOwned(const StoreTable& table, const PlayerInfo& player) {
    return table.isInApp || HasGranted(player, table.id);
}

StoreTable PlayerTables::BasicTable() {
    StoreTable basic;
    basic.id = TableManager::kBasicTable;
    basic.title = kBasicTitle.Text();
    basic.description = kBasicDescription.Text();
    return basic;
}

std::vector<StoreTable> PlayerTables::Of(const PlayerInfo& player, const TableManager* catalogue) {
    std::vector<StoreTable> tables;
    // The bundle list is walked twice to split it round the VIP room's tables: bundles a (VIP), b,
    // c (VIP) with VIP table v come out as a, c, v, b.
    if (catalogue != nullptr) {
        std::ranges::copy_if(catalogue->BundleTables, std::back_inserter(tables),
                             [](const StoreTable& table) { return table.isVIP; });
        std::ranges::copy(catalogue->VIPTables, std::back_inserter(tables));
        std::ranges::copy_if(catalogue->BundleTables, std::back_inserter(tables),
                             [](const StoreTable& table) { return !table.isVIP; });
    }
    if (player.acquiredTables) {
        const std::vector<TableInfo>& acquired = *player.acquiredTables;
        // Grants are appended at the end of the list, so the reverse walk puts the newest first: A
        // then B granted gives B, A.
        for (auto owned = acquired.rbegin(); owned != acquired.rend(); ++owned) {
            const std::string id = owned->ToString();
            if (id.empty()) {
                engine::Log::Error(kNoIdError);
                continue;
            }
            tables.push_back(catalogue != nullptr ? catalogue->GetTableInfo(id) : StoreTable{});
        }
    }
    // Every player has the in-app tables; those not granted as well stand after the granted ones.
    if (catalogue != nullptr) {
        std::ranges::copy_if(catalogue->IapTables, std::back_inserter(tables),
                             [&player](const StoreTable& table) { return !HasGranted(player, table.id); });
    }
    // Pushed on every path, because TableSelectionMenu::Start drops the last entry unseen and
    // makes that row itself.
    tables.push_back(BasicTable());
    return tables;
}

}  // namespace spades
