#pragma once
// The on/off switches of a settings screen, each bound to one saved setting: they show the saved
// values, and a change by the player is reported as "<Screen>_<Rule>_ON" or "_OFF" before the new value
// is stored in the save holder (the file gets it when the screen or anything else saves).

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/LocalDataManager.h"
#include "engine/Handles.h"
#include "engine/Object.h"

namespace spades {

struct SavedSwitch {
    // The switch's object name in the template.
    std::string_view name;
    // The rule's word in its usage events: "Bags" gives "House_Bags_ON".
    std::string_view eventWord;
    bool LocalDataManager::*setting;
};

class SavedSwitches {
public:
    // Runs after a change by the player has been reported and stored.
    using AfterChange = std::function<void(const SavedSwitch&, bool isOn)>;

    SavedSwitches() = default;
    // Binds every switch of the table in `screen`'s template; `eventScreen` is the events' first word.
    SavedSwitches(const engine::Object& screen, std::string eventScreen, std::span<const SavedSwitch> table,
                  AfterChange after = {});

    // Sets every switch to its saved value, reporting nothing.
    void ShowSaved() const;
    engine::Toggle Switch(std::string_view name) const;
    bool IsOn(std::string_view name) const { return Switch(name).IsOn(); }

    // "<Screen>_<Rule>_ON" or "_OFF".
    static std::string EventName(std::string_view eventScreen, std::string_view eventWord, bool isOn);

private:
    struct Bound {
        const SavedSwitch* rule;
        engine::Toggle toggle;
    };
    std::vector<Bound> bound;
};

}  // namespace spades
