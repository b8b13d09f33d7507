#pragma once
// The rule book a game falls back on when it is given none; it always keeps bags.

#include "game/rules/BaseRules.h"

namespace spades {

class SimpleRules : public BaseRules {
public:
    SimpleRules(int scoreTarget, bool canSpadesLead, bool diamondDueceHigh,
                const HouseRules& houseRules = ActiveHouseRules())
        : BaseRules(scoreTarget, canSpadesLead, diamondDueceHigh, true, houseRules) {}
};

}  // namespace spades
