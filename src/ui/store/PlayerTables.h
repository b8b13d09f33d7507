#pragma once
// The table skins a player may play on, in the order the collection and the VIP room show them: the VIP
// tables of a bundle, the VIP room's tables, the other bundle tables, the tables the player has from the
// newest grant back, and the basic table last.

#include <string>
#include <vector>

#include "data/PlayerInfo.h"
#include "economy/TableManager.h"
#include "ui/Wording.h"

namespace spades {

class PlayerTables {
public:
    static constexpr Wording kBasicTitle{"Store", "BasicTable", "OG Table"};
    static constexpr Wording kBasicDescription{"Store", "BasicTableDescription",
                                               "Your Valkrin's basic table."};
    static constexpr auto kNoIdError = "Table does not contain id or name to display in Table Collection!";

    // Owned: granted to the player, or an in-app table, which every player has.
    static bool IsOwned(const TableManager::StoreTable& table, const PlayerInfo& player);
    // Every table of the catalogue the player has, the basic table last; an owned id the catalogue lacks
    // gives an empty record, and a table may appear twice. Without a catalogue only the owned ids and the
    // basic table are there.
    static std::vector<TableManager::StoreTable> Of(const PlayerInfo& player, const TableManager* catalogue);
    static TableManager::StoreTable BasicTable();
};

}  // namespace spades
