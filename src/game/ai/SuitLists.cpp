/*
 * Sorts cards into groups by code and answers the questions the computer player asks of them, such
 * as the lowest card that still wins. Of builds the groups, and the searches then only read them.
 * Winners are found by plain comparison of codes, which works because spades lie above the side
 * suits and wild cards above the spades. A search that finds nothing returns kNone, which callers
 * must test before using the result.
 */
#include "game/ai/SuitLists.h"

#include <algorithm>

#include "game/rules/CardConstants.h"

namespace spades {

bool CardList::Contains(int card) const {
    return std::find(begin(), end(), card) != end();
}

int CardList::Lowest() const {
    return Empty() ? SuitLists::kNone : *std::min_element(begin(), end());
}

int CardList::Highest() const {
    return Empty() ? SuitLists::kNone : *std::max_element(begin(), end());
}

// Codes must lie below 80 to fit the five groups, and a group takes at most 16 cards; neither is
// checked here.
SuitLists SuitLists::Of(std::span<const int> cards) {
    SuitLists lists;
    for (int card : cards) {
        lists.groups[card / 16].Add(card);
    }
    return lists;
}

int SuitLists::GetLowestWinningSpadeCard(int winnerCard) const {
    const int spade = GetLowestWinningCard(groups[kSpades], winnerCard);
    if (spade != kNone) {
        return spade;
    }
    // Climbs through consecutive codes, so the first match is the lowest. Against a wild winner no
    // spade is high enough, and the search always comes down to this loop.
    for (int wild = CardConstants::WILD_DUCELOW; wild <= CardConstants::HIGH_JOKER; ++wild) {
        if (wild > winnerCard && groups[kWild].Contains(wild)) {
            return wild;
        }
    }
    return kNone;
}

int SuitLists::GetLeastValueableCard(bool includeSpades) const {
    const int last = includeSpades ? kSpades : kSpades - 1;
    int longest = kNone;
    for (int suit = 0; suit <= last; ++suit) {
        // Starting from a size of 0 keeps empty suits out. Lengths 3, 5, 5 select the second suit.
        if (groups[suit].Size() > (longest == kNone ? 0 : groups[longest].Size())) {
            longest = suit;
        }
    }
    return longest == kNone ? kNone : groups[longest].Lowest();
}

int SuitLists::GetLeastCountCard(bool includeSpades) const {
    const int last = includeSpades ? kSpades : kSpades - 1;
    int shortest = kNone;
    for (int suit = 0; suit <= last; ++suit) {
        if (!groups[suit].Empty() && (shortest == kNone || groups[suit].Size() < groups[shortest].Size())) {
            shortest = suit;
        }
    }
    return shortest == kNone ? kNone : groups[shortest].Lowest();
}

// When a side suit has been ruffed, the winning code is above the whole led suit, so this returns
// kNone.
int SuitLists::GetHighValueCard(const CardList& cards, int winnerCard) {
    const int highest = cards.Highest();
    return highest != kNone && highest > winnerCard ? highest : kNone;
}

int SuitLists::GetLowestWinningCard(const CardList& cards, int winnerCard) {
    int lowest = kNone;
    for (int card : cards) {
        if (card > winnerCard && (lowest == kNone || card < lowest)) {
            lowest = card;
        }
    }
    return lowest;
}

int SuitLists::GetWinningCard(const CardList& cards, int winnerCard, bool useHighest) {
    return useHighest ? GetHighValueCard(cards, winnerCard) : GetLowestWinningCard(cards, winnerCard);
}

int SuitLists::GetLeastValueableCard(const CardList& cards) {
    return cards.Lowest();
}

}  // namespace spades
