#pragma once
// One row of the table collection: the table's picture, turning when the table turns, its name and
// line, and the button that makes it the table of play.

#include <functional>
#include <string>

#include "engine/Handles.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/widgets/Spinner.h"

namespace spades {

class TableSelectionElement : public UIBase {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Options/TableSelectionElement";

    std::function<void(TableSelectionElement&)> OnTableSelection;

    void Init(const std::string& tableId, const std::string& name, const std::string& description,
              bool isSelected, bool isRotating, bool isVIP, float speed);
    void SelectTable();
    void UnselectTable();

    const std::string& Id() const { return id; }
    bool IsSelected() const { return selected; }

protected:
    void Awake() override;
    void OnButtonPressed(const std::string& name) override;

private:
    void ShowSelected(bool isSelected);

    engine::Group root;
    std::string id;
    engine::Image tableImage;
    engine::Text tableName;
    engine::Text tableDescription;
    // Shown over the row's panel while it is the chosen table.
    engine::Group tableBackground;
    engine::Button selectionButton;
    engine::Text selectionText;
    engine::Ref<Spinner> spinner;
    bool selected = false;
};

}  // namespace spades
