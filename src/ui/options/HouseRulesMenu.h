#pragma once
// The screen on which the player sets the house rules of single-player games. Every control writes its
// value into the save holder at once; closing the screen reports the rules and saves the file. A
// running game's rules are untouched: the next single-player start copies the saved ones.

#include <string>

#include "engine/Handles.h"
#include "ui/FadingScreen.h"
#include "ui/options/SavedSwitches.h"

namespace spades {

class HouseRulesMenu : public FadingScreen<HouseRulesMenu> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Options/HouseRulesMenu";
    // The target scores, by option of both score dropdowns.
    static constexpr int kTargets[] = {250, 350, 500};

    engine::Sequence ShowScreen() override;

    // Shows the dropdown that goes with the power clock and selects the saved target in both.
    void SetScoreDropDown();
    // Puts the higher deuce first in the row of top trumps.
    void ChangeCardOrder(bool diamondHigh);

    void OnScoreChanged(int value);
    void OnDifficultyChanged();
    void OnDoubleSetChanged();
    void OnHighDueceToggleValueChanged(bool value);
    void CloseButtonPressed();

protected:
    void Awake() override;
    void OnButtonPressed(const std::string& name) override;

private:
    // Sets every control from the saved values, as each time the screen comes back on top.
    void ShowSaved();

    SavedSwitches rules;
    engine::Dropdown scoreTargetDropdown;
    engine::Dropdown timeScoreDropDown;
    engine::Dropdown difficulty;
    engine::Dropdown doubleSetDropDown;
    engine::Toggle diamondDueceHighToggle;
    engine::Image spadesDuece;
    engine::Image diamondDuece;
    // Where the template stands the higher and the lower deuce.
    engine::Vec2 higherDeuce;
    engine::Vec2 lowerDeuce;
};

}  // namespace spades
