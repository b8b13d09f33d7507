/*
 * Gives all callers one shared, changeable rule set, created on first use.
 */
#include "game/rules/HouseRules.h"

namespace spades {

HouseRules& ActiveHouseRules() {
    static HouseRules rules;
    return rules;
}

}  // namespace spades
