#include "game/rules/CardConstants.h"

#include <array>

namespace spades {

namespace {

// Rows by hand-order setting, columns hearts, clubs, diamonds, spades. A player's saved setting picks
// the row, and the computer's leads read positions in the hand, so these values shape its play too.
constexpr std::array<std::array<int, 4>, 9> kSuitPositions{{
    {0, 1, 2, 3},  // SDCH
    {3, 2, 1, 0},  // HCDS
    {2, 1, 0, 3},  // SHCD
    {1, 2, 3, 0},  // DCHS
    {1, 2, 0, 3},  // SCHD
    {2, 1, 3, 0},  // DHCS
    {0, 3, 1, 2},  // CSDH
    {1, 0, 3, 2},  // DSHC
    {0, 3, 2, 1},  // CDSH
}};

}  // namespace

int CardConstants::GetSuitForOrder(int order, int suit) {
    const auto& row = (order >= 1 && order <= 8) ? kSuitPositions[order] : kSuitPositions[0];
    return row[suit];
}

}  // namespace spades
