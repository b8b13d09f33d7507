/*
 * Ties a table of named switches to bool members of the save holder, reached through member
 * pointers. The constructor attaches one handler per row and remembers the row with its toggle;
 * ShowSaved and Switch then walk that list.
 */
#include "ui/options/SavedSwitches.h"

#include <fmt/format.h>

#include "services/AnalyticsController.h"

namespace spades {

SavedSwitches::SavedSwitches(const engine::Object& screen, std::string eventScreen,
                             std::span<const SavedSwitch> table, AfterChange after) {
    for (const SavedSwitch& rule : table) {
        const auto toggle = screen.Find<engine::Toggle>(rule.name);
        // The handler keeps the row's address, so the table must outlive the screen's switches.
        // The event word and the callback are copied in, since the constructor's arguments are
        // gone when a switch changes.
        toggle.OnChanged([rule = &rule, eventScreen, after](bool isOn) {
            AnalyticsController::LogEvent(EventName(eventScreen, rule->eventWord, isOn));
            if (LocalDataManager* save = LocalDataManager::Instance()) {
                save->*(rule->setting) = isOn;
            }
            // Runs even when there was no save holder to store the value in.
            if (after) {
                after(*rule, isOn);
            }
        });
        bound.push_back({&rule, toggle});
    }
}

void SavedSwitches::ShowSaved() const {
    const LocalDataManager* save = LocalDataManager::Instance();
    if (save == nullptr) {
        return;
    }
    for (const Bound& each : bound) {
        each.toggle.SetOn(save->*(each.rule->setting));
    }
}

engine::Toggle SavedSwitches::Switch(std::string_view name) const {
    for (const Bound& each : bound) {
        if (each.rule->name == name) {
            return each.toggle;
        }
    }
    // An unknown name gives an empty toggle, and IsOn asks that one for its state.
    return {};
}

std::string SavedSwitches::EventName(std::string_view eventScreen, std::string_view eventWord, bool isOn) {
    return fmt::format("{}_{}_{}", eventScreen, eventWord, isOn ? "ON" : "OFF");
}

}  // namespace spades
