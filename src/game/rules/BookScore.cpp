/*
 * Formats the three counters as one line, without their net total.
 */
#include "game/rules/BookScore.h"

#include <fmt/format.h>

namespace spades {

std::string BookScore::ToString() const {
    return fmt::format("Books: {} - Bonus: {} - Penalty: {}", books, bonusBooks, penaltyBooks);
}

}  // namespace spades
