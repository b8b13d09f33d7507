/*
 * Formats a partnership's id, seats and score as one line of text.
 */
#include "game/rules/Team.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace spades {

std::string Team::ToString() const {
    return fmt::format("TeamID: {}, Members: {}, Score: {}", TeamID, Members, score);
}

}  // namespace spades
