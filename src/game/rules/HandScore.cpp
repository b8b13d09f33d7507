/*
 * Formats the hand's points and bags as one line, leaving out bid and lastHand.
 */
#include "game/rules/HandScore.h"

#include <fmt/format.h>

namespace spades {

std::string HandScore::ToString() const {
    return fmt::format("Score: {} - Bonus: {} - Penalty: {} - Bags: {}", score, bonusPoints, penaltyPoints,
                       bags);
}

}  // namespace spades
