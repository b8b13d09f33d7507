#pragma once
// The one way a table skin enters the player's owned tables: bought in the store, a location's gift or
// a leaderboard prize.

#include "economy/TableManager.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace spades {

class PurchaseHandler : public engine::Object {
public:
    PurchaseHandler();

    static PurchaseHandler* Instance() { return instance.Get(); }

    // Tells the goals, then adds the table to the saved player's tables, writes the save and sends the
    // profile, unless the player owns it already.
    void PurchaseTable(const TableManager::StoreTable& table);
    // The same without writing the save, for a grant that a coin credit then saves with it; true when
    // the table was added.
    static bool AddTable(const TableManager::StoreTable& table);

protected:
    void Awake() override;

private:
    static inline engine::Ref<PurchaseHandler> instance;
};

}  // namespace spades
