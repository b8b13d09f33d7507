// How the computer player weighs the cards it may lead: which beat or lose the book so far, which
// threaten most, and which are worth least.

#include <algorithm>

#include "game/ai/CardAI.h"

namespace spades {

namespace {

constexpr int kSideSuits = 3;
constexpr int kTrumpGroup = 3;
// The first code of the wild card group, 4 * 16, one group above the spades.
constexpr int kWildSuitBase = 64;
constexpr int kNoSuit = CardConstants::NOT_A_CARD;
constexpr float kLikelyRuff = 0.25f;

// Clears the low four bits, which hold the rank, so code 0x2B gives 0x20. The result compares
// directly with bookSuit, which is kept as 16 * group and not as a group index.
int SuitBase(int card) {
    return card & 0xF0;
}

}  // namespace

// Compares the first valid card with the top card of one row of highCards. The row is the book's
// own suit, or trumps when spades are the suit or an opponent still to play may well ruff.
// bookSuit must be set before the call. potentialWinningCard is updated only when the comparison
// is reached, so the two early returns leave its former value.
bool CardAI::CanLaterPlayerWinBook(int seat) {
    if (bookSuit > CardConstants::SUIT_SPADES) {
        return false;
    }
    int row = kTrumpGroup;
    if (bookSuit != CardConstants::SUIT_SPADES) {
        const int opposing = game.GetOposingTeam(game.GetPlayers()[seat].Team);
        if (opposing == RulesEngine::kNoTeam) {
            return true;
        }
        row = bookSuit / 16;
        const PlayBook& book = *game.GetCurrentBook();
        for (int opponent : game.teams[opposing].Members) {
            const bool played = std::ranges::any_of(
                book.Plays, [opponent](const PlayCard& p) { return p.player == opponent; });
            if (played) {
                continue;
            }
            const float voidInSuit = cardStats.Probability(opponent, row, 0);
            const float voidInTrumps = cardStats.Probability(opponent, kTrumpGroup, 0);
            // The chance of a ruff is that of being void in the suit while holding a trump, with
            // the two taken as independent. Chances of 0.5 and 0.4 give 0.5 * 0.6 = 0.30, which
            // reaches 0.25 and moves the comparison to trumps.
            if (voidInSuit * (1 - voidInTrumps) >= kLikelyRuff) {
                row = kTrumpGroup;
            }
        }
    }
    potentialWinningCard = highCards[row][0];
    return validCards[0] < potentialWinningCard;
}

bool CardAI::CanValidCardBeatTheBoard(int vindex) const {
    const int card = validCards[vindex];
    return (IsTrump(card) || SuitBase(card) == bookSuit) && card > bookWinningCard;
}

// The exact opposite of CanValidCardBeatTheBoard: a card off the suit that is no trump loses
// whatever its rank, and a card equal to bookWinningCard counts as losing.
bool CardAI::CanValidCardLoseTheBoard(int vindex) const {
    const int card = validCards[vindex];
    return !(IsTrump(card) || SuitBase(card) == bookSuit) || card <= bookWinningCard;
}

// Steps forward while the next card still beats the book and returns the last one that did. The
// card at `from` is not tested. With spades 60, 57, 52 against a winning 55, starting at 0 gives
// 57.
int CardAI::BeatingRun(int from) const {
    int k = from;
    while (k + 1 < numValidCards && CanValidCardBeatTheBoard(k + 1)) {
        ++k;
    }
    return validCards[k];
}

// Starts at index 1 because the callers test card 0 themselves.
int CardAI::FirstOfBookSuitAfterLead() const {
    for (int j = 1; j < numValidCards; ++j) {
        if (SuitBase(validCards[j]) == bookSuit) {
            return j;
        }
    }
    return kNone;
}

int CardAI::EndOfBookSuitRun(int from) const {
    int k = from;
    while (k + 1 < numValidCards && SuitBase(validCards[k + 1]) == bookSuit) {
        ++k;
    }
    return validCards[k];
}

// Card 0 starts the run when it is of the book's suit or no later card is. Otherwise the run
// starts at the first book-suit card, and if that one cannot win, the end of the suit's run is
// given up instead.
int CardAI::LowestWinningCard() const {
    const int j = FirstOfBookSuitAfterLead();
    if (SuitBase(validCards[0]) == bookSuit || j == kNone) {
        return BeatingRun(0);
    }
    return CanValidCardBeatTheBoard(j) ? BeatingRun(j) : EndOfBookSuitRun(j);
}

// Differs from LowestWinningCard only when the first book-suit card cannot beat the book: that
// card itself is returned, not the end of its run.
int CardAI::HighestWinningCard() const {
    const int j = FirstOfBookSuitAfterLead();
    if (SuitBase(validCards[0]) == bookSuit || j == kNone) {
        return BeatingRun(0);
    }
    return CanValidCardBeatTheBoard(j) ? BeatingRun(j) : validCards[j];
}

int CardAI::GenerateCardThreatWeight(int card) const {
    if (IsWildCard(card)) {
        return Rank(card) + 4;
    }
    if (IsTrump(card)) {
        return Rank(card) + 2;
    }
    // Length makes a side card less of a threat, by two points for each card after the first. An
    // ace of rank 13 weighs 13 when alone, but 13 - 8 + 2 = 7 in a suit of four.
    const int count = myValidSuitCounts[SuitGroup(card)];
    return count < 2 ? Rank(card) : Rank(card) - 2 * count + 2;
}

// Starts from the last valid card without testing it, so the caller must already know that it
// loses, as GenerateSandBagPlay does. On equal weight the earlier choice stays. There must be at
// least one valid card.
int CardAI::HighestLosingCard() const {
    int choice = validCards[numValidCards - 1];
    int weight = GenerateCardThreatWeight(choice);
    for (int i = 0; i < numValidCards; ++i) {
        const int candidate = GenerateCardThreatWeight(validCards[i]);
        if (CanValidCardLoseTheBoard(i) && candidate > weight) {
            choice = validCards[i];
            weight = candidate;
        }
    }
    return choice;
}

int CardAI::FindHighestThreatCard() const {
    int choice = validCards[0];
    int weight = GenerateCardThreatWeight(choice);
    for (int i = 1; i < numValidCards; ++i) {
        const int candidate = GenerateCardThreatWeight(validCards[i]);
        if (candidate > weight) {
            choice = validCards[i];
            weight = candidate;
        }
    }
    return choice;
}

int CardAI::FindLeastValuableCard() const {
    const auto firstRunOfBookSuit = [this]() {
        for (int i = 0; i < numValidCards; ++i) {
            if (SuitBase(validCards[i]) == bookSuit) {
                return EndOfBookSuitRun(i);
            }
        }
        return kNone;
    };
    if (bookSuit < kWildSuitBase) {
        if (const int card = firstRunOfBookSuit(); card != kNone) {
            return card;
        }
    }
    const int last = validCards[numValidCards - 1];
    if (!IsTrump(last)) {
        // Picks the side suit with the fewest face points, then the shorter one. With points 4, 0,
        // 0 and lengths 2, 3, 1 the third suit is chosen. Empty suits are skipped, as their 0
        // points would win with no card to play.
        int chosen = SuitGroup(last);
        for (int suit = 0; suit < kSideSuits; ++suit) {
            if (myValidSuitCounts[suit] == 0) {
                continue;
            }
            const bool fewerPoints = myValidSuitFacePoints[suit] < myValidSuitFacePoints[chosen];
            const bool asFewButShorter = myValidSuitFacePoints[suit] == myValidSuitFacePoints[chosen] &&
                                         myValidSuitCounts[suit] < myValidSuitCounts[chosen];
            if (fewerPoints || asFewButShorter) {
                chosen = suit;
            }
        }
        return LastValidOfGroup(chosen);
    }
    if (bookSuit == kNoSuit) {
        return last;
    }
    // Can only find a card when bookSuit is 64 or more, since lower suits were already searched
    // above.
    const int card = firstRunOfBookSuit();
    return card != kNone ? card : last;
}

int CardAI::LastValidOfGroup(int group) const {
    for (int i = numValidCards - 1; i >= 0; --i) {
        if (SuitGroup(validCards[i]) == group) {
            return validCards[i];
        }
    }
    return kNone;
}

}  // namespace spades
