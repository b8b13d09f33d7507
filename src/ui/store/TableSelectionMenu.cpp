/*
 * Lists the player's tables as rows and tracks which one is chosen. Start takes the list from
 * PlayerTables, makes a row for each entry through CreateTableItem, and adds the basic table's row
 * by hand. A press on a row comes back to ChangeSelectedTable, which alters the record in memory
 * only; closing the screen saves and uploads it.
 */
#include "ui/store/TableSelectionMenu.h"

#include "engine/Log.h"
#include "engine/ScreenRegistry.h"
#include "ui/ScreenManager.h"
#include "ui/store/PlayerTables.h"
#include "ui/store/SavedRecord.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<TableSelectionMenu>();

// The basic table's title when it is the one chosen: the quotation marks are part of it.
std::string ChosenBasicTitle() {
    return "\"" + PlayerTables::kBasicTitle.Text() + "\"";
}

}  // namespace

void TableSelectionMenu::Awake() {
    FadingScreen::Awake();
    tableList = Find<engine::ScrollView>("tableList");
    backText = Find<engine::Text>("backText");
}

void TableSelectionMenu::Start() {
    FadingScreen::Start();
    const PlayerInfo* player = SavedRecord();
    // Stands in when there is no saved record. CreateTableItem then marks no row, and the choice
    // falls to the basic table.
    const PlayerInfo none;
    std::vector<TableManager::StoreTable> tables =
        PlayerTables::Of(player != nullptr ? *player : none, TableManager::Instance());
    tables.pop_back();  // the basic table, made below
    for (const auto& table : tables) {
        CreateTableItem(table);
    }
    const auto basic = MakeRow();
    if (!basic) {
        return;
    }
    // Valid only after the loop above: an empty selectedTable means that no row matched the saved
    // id, so the basic table is the one in play.
    const bool chosen = !selectedTable;
    basic->Init(TableManager::kBasicTable, chosen ? ChosenBasicTitle() : PlayerTables::kBasicTitle.Text(),
                PlayerTables::kBasicDescription.Text(), chosen, false, false, 0);
    if (chosen) {
        selectedTable = basic;
    }
}

engine::Ref<TableSelectionElement> TableSelectionMenu::MakeRow() {
    const auto row = engine::Templates::InstantiateIn<TableSelectionElement>(TableSelectionElement::kTemplate,
                                                                             tableList.Content());
    if (row) {
        // The callback is set as the row is made, so the basic row and the catalogue rows report
        // their presses alike.
        row->OnTableSelection = [this](TableSelectionElement& chosen) { ChangeSelectedTable(chosen); };
        rows.push_back(row);
    }
    return row;
}

void TableSelectionMenu::CreateTableItem(const TableManager::StoreTable& table) {
    const auto row = MakeRow();
    if (!row) {
        return;
    }
    row->SetName(table.title);
    const PlayerInfo* player = SavedRecord();
    const bool selected = player != nullptr && table.id == player->selectedTable;
    if (selected) {
        selectedTable = row;
    }
    row->Init(table.id, table.title, table.description, selected, table.isRotating, false, table.speed);
}

void TableSelectionMenu::SetBackText(const std::string& str) {
    backText.SetText(str);
}

void TableSelectionMenu::ChangeSelectedTable(TableSelectionElement& tableToSelect) {
    // Runs inside the new row's SelectTable, before that row marks itself, so only the old row
    // needs its look changed here. There is no old row when nothing matched the saved id and the
    // basic row couldn't be made.
    if (selectedTable) {
        selectedTable->UnselectTable();
    } else {
        engine::Log::Error(kNoSelectionError);
    }
    selectedTable = engine::Ref<TableSelectionElement>(tableToSelect);
    if (PlayerInfo* player = SavedRecord()) {
        // The basic table isn't saved under its own id; Start recognises it by no other row
        // matching.
        player->selectedTable = tableToSelect.Id() == TableManager::kBasicTable ? "" : tableToSelect.Id();
    }
}

void TableSelectionMenu::OnButtonPressed(const std::string& name) {
    if (name == "Close") {
        CloseButtonPressed();
    }
}

void TableSelectionMenu::CloseButtonPressed() {
    // Choices made on this screen are written here, once, however many rows were tried; with no
    // save holder both calls do nothing.
    SaveLocally();
    UploadRecord();
    if (const auto manager = ScreenManager::Instance()) {
        manager->RemoveScreen();
    }
    engine::Log::Info("Close Button Pressed");
}

}  // namespace spades
