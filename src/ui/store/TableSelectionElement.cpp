/*
 * Shows one table of the collection and reports when the player picks it. Init fills the row from
 * plain values, and a press runs SelectTable, which tells the owner through OnTableSelection and
 * then marks the row. The owner calls UnselectTable on the row that loses the choice; both ways
 * end in ShowSelected, which keeps the flag, background, button and wording in step.
 */
#include "ui/store/TableSelectionElement.h"

#include "economy/TableManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ScreenRegistry.h"
#include "ui/Wording.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<TableSelectionElement>();

constexpr auto kPicturePrefix = "Images/Tables/";
constexpr Wording kSelectedText{"Store", "Selected", "Selected"};
constexpr Wording kSelectText{"Store", "Select", "Select"};

}  // namespace

void TableSelectionElement::Awake() {
    // The root is found under the object's present name, so this has to come before Init renames
    // it to the table's title.
    root = Find<engine::Group>(Name());
    tableImage = Find<engine::Image>("tableImage");
    tableName = Find<engine::Text>("tableName");
    tableDescription = Find<engine::Text>("tableDescription");
    tableBackground = Find<engine::Group>("tableBackground");
    selectionButton = Find<engine::Button>("selectionButton");
    selectionText = Find<engine::Text>("selectionText");
}

void TableSelectionElement::OnButtonPressed(const std::string& name) {
    if (name == "selectionButton") {
        SelectTable();
    }
}

void TableSelectionElement::Init(const std::string& tableId, const std::string& name,
                                 const std::string& description, bool isSelected, bool isRotating,
                                 bool /*isVIP*/, float speed) {
    id = tableId;
    // The basic table's picture is the template's own; a table the catalogue lacks has none.
    tableImage.SetVisible(!id.empty());
    if (!id.empty() && id != TableManager::kBasicTable) {
        tableImage.SetPicture(kPicturePrefix + id);
    }
    root.Rename(name);
    tableName.SetText(name);
    tableDescription.SetText(description);
    ShowSelected(isSelected);
    // A second Init keeps the spinner already made, so the picture is never turned by two; the
    // speed is applied only when the spinner is created.
    if (isRotating && !spinner) {
        spinner = engine::Scene::Create<Spinner>(this);
        spinner->Turn(tableImage);
        spinner->SetSpeedMultiplier(speed);
    }
}

void TableSelectionElement::SelectTable() {
    // The owner is told first because it unselects its current row in the callback. If that is
    // this very row, the ShowSelected(true) below restores the mark.
    if (OnTableSelection) {
        OnTableSelection(*this);
    }
    ShowSelected(true);
}

void TableSelectionElement::UnselectTable() {
    engine::Log::Info("Unselected {}", id);
    ShowSelected(false);
}

void TableSelectionElement::ShowSelected(bool isSelected) {
    selected = isSelected;
    tableBackground.SetVisible(isSelected);
    // The chosen row's button is disabled, so it can't be picked again until another row takes
    // over.
    selectionButton.SetInteractable(!isSelected);
    selectionText.SetText((isSelected ? kSelectedText : kSelectText).Text());
}

}  // namespace spades
