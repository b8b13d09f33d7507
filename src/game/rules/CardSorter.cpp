/*
 * Orders two card codes by suit group, then by code within the group.
 */
#include "game/rules/CardSorter.h"

#include <utility>

#include "game/rules/CardConstants.h"

namespace spades {

namespace {
constexpr int kTrumpGroup = 3;
}

CardSorter::CardSorter(std::function<int()> handOrder) : handOrder(std::move(handOrder)) {}

int CardSorter::Compare(int x, int y) const {
    return Normal(handOrder ? handOrder() : 0, x, y);
}

int CardSorter::Normal(int handOrder, int x, int y) {
    const int suitX = SuitGroup(x);
    const int suitY = SuitGroup(y);
    if (suitX != suitY) {
        // Setting 0 gives spades 3 and hearts 0, so a spade against a heart yields 0 - 3 and goes
        // first.
        return CardConstants::GetSuitForOrder(handOrder, suitY) -
               CardConstants::GetSuitForOrder(handOrder, suitX);
    }
    // Position 0 is the last place; there 49 goes before 50.
    const bool trumpsSortedLast =
        suitX == kTrumpGroup && CardConstants::GetSuitForOrder(handOrder, suitX) == 0;
    return trumpsSortedLast ? x - y : y - x;
}

}  // namespace spades
