#pragma once
// The table collection: a row for every table the player may play on, the basic table last, and the
// choice of the one used in play, which reaches the save and the cloud profile when the screen is closed.

#include <string>
#include <vector>

#include "economy/TableManager.h"
#include "engine/Handles.h"
#include "engine/Ref.h"
#include "ui/FadingScreen.h"
#include "ui/store/TableSelectionElement.h"

namespace spades {

class TableSelectionMenu : public FadingScreen<TableSelectionMenu> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Options/TableSelectionMenu";
    static constexpr auto kNoSelectionError = "No selected table!";

    void SetBackText(const std::string& str);
    void CreateTableItem(const TableManager::StoreTable& table);
    void ChangeSelectedTable(TableSelectionElement& tableToSelect);
    void CloseButtonPressed();

    const std::vector<engine::Ref<TableSelectionElement>>& Rows() const { return rows; }
    engine::Ref<TableSelectionElement> Selected() const { return selectedTable; }

protected:
    void Awake() override;
    void Start() override;
    void OnButtonPressed(const std::string& name) override;

private:
    engine::Ref<TableSelectionElement> MakeRow();

    engine::ScrollView tableList;
    engine::Text backText;
    engine::Ref<TableSelectionElement> selectedTable;
    std::vector<engine::Ref<TableSelectionElement>> rows;
};

}  // namespace spades
