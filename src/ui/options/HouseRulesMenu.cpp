/*
 * Binds the controls of the house rules screen to the save holder. The on/off rules go through
 * SavedSwitches, while the dropdowns and the deuce toggle have handlers of their own that store
 * each change in memory. ShowSaved runs the other way, from the holder to the controls, once at
 * the end of Awake and again at each ShowScreen. Only closing writes the file.
 */
#include "ui/options/HouseRulesMenu.h"

#include <array>
#include <iterator>
#include <optional>
#include <string_view>

#include "data/LocalDataManager.h"
#include "engine/Log.h"
#include "engine/ScreenRegistry.h"
#include "services/AnalyticsController.h"
#include "ui/options/SettingsClose.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<HouseRulesMenu>();

constexpr auto kEventScreen = "House";

// The second column becomes the middle of the event name, so the first row reports
// "House_10for2_ON" or "House_10for2_OFF". The table needs static storage because SavedSwitches
// keeps pointers to its rows.
const SavedSwitch kRules[] = {
    {"tenForTwo", "10for2", &LocalDataManager::TenForTwo},
    {"bags", "Bags", &LocalDataManager::Bags},
    {"firstHandOpen", "1stHandOpen", &LocalDataManager::FirstHandOpen},
    {"boston", "Boston", &LocalDataManager::Boston},
    {"powerClock", "PowerClock", &LocalDataManager::PowerClock},
    {"firstHandBoard", "1stHandBoard", &LocalDataManager::FirstHandBoard},
    {"timer", "Timer", &LocalDataManager::Timer},
    {"spadesLead", "SpadesLead", &LocalDataManager::SpadesLead},
    {"blind", "Blind", &LocalDataManager::Blind},
    {"setBook", "SetBook", &LocalDataManager::SetBook},
};

// Indexed by the same option as kTargets, so the two lists must keep the same order and length:
// option 1 is 350 in both.
constexpr auto kScoreEvents =
    std::to_array<std::string_view>({"House_SetScore250", "House_SetScore350", "House_SetScore500"});

// The option of a saved target score; none for a value that no option offers.
std::optional<int> OptionOf(int target) {
    // A saved 350 fails against 250, matches at the second entry and gives option 1; a saved 300
    // matches nothing.
    for (int option = 0; option < static_cast<int>(std::size(HouseRulesMenu::kTargets)); ++option) {
        if (HouseRulesMenu::kTargets[option] == target) {
            return option;
        }
    }
    return std::nullopt;
}

}  // namespace

void HouseRulesMenu::Awake() {
    FadingScreen::Awake();
    rules = SavedSwitches(*this, kEventScreen, kRules, [this](const SavedSwitch& rule, bool) {
        // The row is recognised by the setting it points to. The power clock is the one rule that
        // changes another control, namely which score dropdown is visible.
        if (rule.setting == &LocalDataManager::PowerClock) {
            SetScoreDropDown();
        }
    });
    scoreTargetDropdown = Find<engine::Dropdown>("scoreTargetDropdown");
    timeScoreDropDown = Find<engine::Dropdown>("timeScoreDropDown");
    difficulty = Find<engine::Dropdown>("difficulty");
    doubleSetDropDown = Find<engine::Dropdown>("doubleSetDropDown");
    diamondDueceHighToggle = Find<engine::Toggle>("diamondDueceHighToggle");
    spadesDuece = Find<engine::Image>("spadesDuece");
    diamondDuece = Find<engine::Image>("diamondDuece");
    // The template stands the deuce of spades first, as the rule is when nothing is saved.
    higherDeuce = spadesDuece.Position();
    // Both places must be read before ShowSaved below, which may swap the two images.
    lowerDeuce = diamondDuece.Position();

    scoreTargetDropdown.OnChanged([this](int value) { OnScoreChanged(value); });
    timeScoreDropDown.OnChanged([this](int value) { OnScoreChanged(value); });
    difficulty.OnChanged([this](int) { OnDifficultyChanged(); });
    doubleSetDropDown.OnChanged([this](int) { OnDoubleSetChanged(); });
    diamondDueceHighToggle.OnChanged([this](bool value) { OnHighDueceToggleValueChanged(value); });
    // Comes last, since it needs every handle found above and the two deuce positions.
    ShowSaved();
}

engine::Sequence HouseRulesMenu::ShowScreen() {
    ShowSaved();
    return FadingScreen::ShowScreen();
}

void HouseRulesMenu::ShowSaved() {
    const LocalDataManager* save = LocalDataManager::Instance();
    if (save == nullptr) {
        return;
    }
    // The switches go first: SetScoreDropDown reads the power clock from its switch and not from
    // the save holder, so it would otherwise see the old state.
    rules.ShowSaved();
    doubleSetDropDown.SetVisible(true);
    doubleSetDropDown.SetValue(save->DoubleSetIndex);
    SetScoreDropDown();
    difficulty.SetValue(save->Difficulty);
    // The toggle is on when the deuce of spades is the higher one, the opposite of the saved flag.
    // OnHighDueceToggleValueChanged inverts it back.
    diamondDueceHighToggle.SetOn(!save->DiamondDueceHigh);
    ChangeCardOrder(save->DiamondDueceHigh);
}

// The choice of dropdown follows the switch even without a save holder; only the selection needs
// the saved target.
void HouseRulesMenu::SetScoreDropDown() {
    const bool clock = rules.IsOn("powerClock");
    scoreTargetDropdown.SetVisible(!clock);
    timeScoreDropDown.SetVisible(clock);
    LocalDataManager* save = LocalDataManager::Instance();
    if (save == nullptr) {
        return;
    }
    const std::optional<int> option = OptionOf(save->HouseTargetScore);
    if (!option) {
        // No option offers it: the first one stands, and the file gets it with the rest at close.
        save->HouseTargetScore = kTargets[0];
    }
    // Both dropdowns get the same option, the hidden one too, so turning the power clock on or off
    // keeps the target. A saved 500 selects option 2 in each, a replaced value option 0.
    scoreTargetDropdown.SetValue(option.value_or(0));
    timeScoreDropDown.SetValue(option.value_or(0));
}

// Assigns fixed places instead of swapping the current ones, so repeated calls with the same value
// change nothing.
void HouseRulesMenu::ChangeCardOrder(bool diamondHigh) {
    diamondDuece.SetPosition(diamondHigh ? higherDeuce : lowerDeuce);
    spadesDuece.SetPosition(diamondHigh ? lowerDeuce : higherDeuce);
}

void HouseRulesMenu::OnScoreChanged(int value) {
    // Keeps the index within both three-entry lists: 1 and 2 pass through and anything else
    // becomes 0, so a value of -1 stores 250.
    const int option = value == 1 || value == 2 ? value : 0;
    AnalyticsController::LogEvent(kScoreEvents[option]);
    if (LocalDataManager* save = LocalDataManager::Instance()) {
        // The other dropdown isn't touched here; it takes over the new target when
        // SetScoreDropDown next runs.
        save->HouseTargetScore = kTargets[option];
    }
}

void HouseRulesMenu::OnDifficultyChanged() {
    if (LocalDataManager* save = LocalDataManager::Instance()) {
        save->Difficulty = difficulty.Value();
    }
}

void HouseRulesMenu::OnDoubleSetChanged() {
    if (LocalDataManager* save = LocalDataManager::Instance()) {
        save->DoubleSetIndex = doubleSetDropDown.Value();
    }
}

void HouseRulesMenu::OnHighDueceToggleValueChanged(bool value) {
    // On means spades high, hence the spade event for true and the inverted value in the two steps
    // below.
    AnalyticsController::LogEvent(value ? "House_Deuce_Spade" : "House_Deuce_Diamond");
    if (LocalDataManager* save = LocalDataManager::Instance()) {
        save->DiamondDueceHigh = !value;
    }
    ChangeCardOrder(!value);
}

void HouseRulesMenu::CloseButtonPressed() {
    // The rules are reported once here, as they stand at closing. Without a save holder the report
    // and the save are skipped, but the screen still closes.
    if (LocalDataManager* save = LocalDataManager::Instance()) {
        save->LogHouseRuleChangedEvent();
    }
    SaveSettings();
    CloseTopScreen();
    engine::Log::Info("Close Button Pressed");
}

void HouseRulesMenu::OnButtonPressed(const std::string& name) {
    if (name == "Close") {
        CloseButtonPressed();
    }
}

}  // namespace spades
