#pragma once
// The table store: a tile for each VIP table, each in-app table and each table sold for coins, in that
// order; coin tables are bought after the price is confirmed, and VIP tiles lead to the VIP room.

#include <string>
#include <vector>

#include "engine/Handles.h"
#include "engine/Ref.h"
#include "ui/FadingScreen.h"
#include "ui/store/TableStoreElement.h"

namespace spades {

class TableMenu : public FadingScreen<TableMenu> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Store/TableStoreMenu";

    void CloseButtonPressed();
    void OnTableSelected(TableStoreElement& tableToSelect);

    const std::vector<engine::Ref<TableStoreElement>>& Tiles() const { return tiles; }

protected:
    void Awake() override;
    void Start() override;
    void OnButtonPressed(const std::string& name) override;

private:
    void SetTableData(const TableManager::StoreTable& table);

    engine::ScrollView tableList;
    engine::Ref<TableStoreElement> selectedTable;
    std::vector<engine::Ref<TableStoreElement>> vipTables;
    std::vector<engine::Ref<TableStoreElement>> tiles;
};

}  // namespace spades
