#pragma once
// A location card's rules panel: the location's house rules as the card shows them, and the same rules
// written into the active rule set when the location is played.

#include <string>

#include "economy/LocationInfo.h"
#include "engine/Handles.h"
#include "engine/Object.h"

namespace spades {

struct HouseRules;

class LocationHouseRulesUI {
public:
    static constexpr auto kNormalDifficulty = "NORMAL";

    // The panel's parts of the card's template.
    explicit LocationHouseRulesUI(const engine::Object& card);
    LocationHouseRulesUI() = default;

    void SetRules(const LocationInfo& location);
    // A location without rules leaves the rule set as the last game left it.
    void SetRulesIntoGame() const;
    // The rule set that a location's rules make of the one in force.
    static void WriteRules(const LocationHouseRules& rules, HouseRules& into);

private:
    struct Switch {
        engine::Text label;
        bool LocationHouseRules::*rule;
    };

    engine::Text locationName;
    engine::Text targetScore;
    engine::Text difficulty;
    engine::Text doubleSetText;
    engine::Image highDeuce;
    std::vector<Switch> switches;
    LocationInfo location;
};

}  // namespace spades
