/*
 * Fills the table store with tiles and keeps the player's choice among them. Start walks the
 * catalogue and SetTableData makes one tile per table, wiring its onSelected back to
 * OnTableSelected. That method moves the selection from the old tile to the new one and writes the
 * choice to the saved record, which is then stored and uploaded at once.
 */
#include "ui/store/TableMenu.h"

#include "economy/BalanceLabel.h"
#include "engine/Log.h"
#include "engine/ScreenRegistry.h"
#include "ui/ScreenManager.h"
#include "ui/store/PlayerTables.h"
#include "ui/store/SavedRecord.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<TableMenu>();

}  // namespace

void TableMenu::Awake() {
    FadingScreen::Awake();
    BalanceLabel::Keep(*this);
    tableList = Find<engine::ScrollView>("tableList");
}

void TableMenu::Start() {
    FadingScreen::Start();
    vipTables.clear();
    const TableManager* catalogue = TableManager::Instance();
    if (catalogue == nullptr) {
        return;
    }
    for (const auto& table : catalogue->VIPTables) {
        SetTableData(table);
        vipTables.push_back(tiles.back());
    }
    for (const auto& table : catalogue->IapTables) {
        SetTableData(table);
    }
    for (const auto& table : catalogue->CoinTables) {
        SetTableData(table);
    }
}

void TableMenu::SetTableData(const TableManager::StoreTable& table) {
    const auto tile = engine::Templates::InstantiateIn<TableStoreElement>(TableStoreElement::kTemplate,
                                                                          tableList.Content());
    // Stored before the null check so that each call adds exactly one entry, even an empty one;
    // Start relies on this when it takes tiles.back() as the tile of the VIP table just added.
    tiles.push_back(tile);
    if (!tile) {
        return;
    }
    const PlayerInfo* player = SavedRecord();
    const bool owned = player != nullptr && PlayerTables::IsOwned(table, *player);
    if (owned && table.id == player->selectedTable) {
        selectedTable = tile;
    }
    tile->onSelected = [this](TableStoreElement& chosen) { OnTableSelected(chosen); };
    tile->SetActive(true);
    // Init writes through the handles that the tile's Awake looks up, so Awake must have run by
    // now.
    tile->Init(table, owned, false);
}

void TableMenu::OnButtonPressed(const std::string& name) {
    if (name == "Close") {
        CloseButtonPressed();
    }
}

void TableMenu::CloseButtonPressed() {
    if (const auto manager = ScreenManager::Instance()) {
        manager->RemoveScreen();
    }
    engine::Log::Info("Close Button Pressed");
}

void TableMenu::OnTableSelected(TableStoreElement& tableToSelect) {
    // The old tile is released before the new one is marked, so choosing the same tile again still
    // ends with it selected.
    if (selectedTable) {
        selectedTable->SetSelectionStatus(false);
    }
    selectedTable = engine::Ref<TableStoreElement>(tableToSelect);
    tableToSelect.SetSelectionStatus(true);
    if (PlayerInfo* player = SavedRecord()) {
        player->selectedTable = tableToSelect.Table().id;
    }
    // Both calls work from the saved record, so the new id has to be in it first.
    SaveLocally();
    UploadRecord();
}

}  // namespace spades
