/*
 * Estimates what the other seats hold by counting the cards not yet seen and narrowing each seat's
 * possible holdings. Init sizes the flat tables; hand size, known voids and suit counts must then
 * be in place before CalculateSuitMinMaxes turns them into bounds. Both probability methods read
 * those bounds and write the same table, so the later call replaces the other's results. One
 * weighs each seat and suit separately, while the other walks through complete deals to three
 * seats.
 */
#include "game/ai/CardStats.h"

#include <algorithm>

#include "game/rules/CardConstants.h"

namespace spades {

namespace {

// Either layout makes 52 cards: 3 * 12 + 16 with wild cards, 4 * 13 without.
constexpr int kSideSuitCards = 12;  // three to ace
constexpr int kTrumpCards = 16;     // twelve spades and the four wild cards
constexpr int kSuitWithoutWildCards = 13;

}  // namespace

// Sizes and clears the tables, known voids included. The hand size is left as it was and has to be
// set separately.
void CardStats::Init(int players, int suits, int maxCards, bool wildCards) {
    numPlayers = players;
    numSuits = suits;
    counts = maxCards + 1;
    knownVoids.assign(players * suits, false);
    suitCounts.assign(suits, 0);
    suitProbabilities.assign(players * suits * counts, 0.0f);
    handMinMaxs.assign(players * suits * CardConstants::MIN_MAX, 0);
    useWildCards = wildCards;
}

void CardStats::ClearKnownVoids() {
    std::fill(knownVoids.begin(), knownVoids.end(), false);
}

// Counts down from full suits on each call, so it needs the complete list of discards and not just
// the new ones. A card present in both the hand and the discards would be subtracted twice.
void CardStats::SetSuitCounts(int myHandSize, const VkPlayer& player, int discardSize,
                              const std::vector<int>& discards) {
    for (int s = 0; s < numSuits; ++s) {
        suitCounts[s] = !useWildCards      ? kSuitWithoutWildCards
                        : s == kTrumpGroup ? kTrumpCards
                                           : kSideSuitCards;
    }
    for (int i = 0; i < myHandSize; ++i) {
        suitCounts[SuitGroup(player.Cards[i])] -= 1;
    }
    for (int i = 0; i < discardSize; ++i) {
        suitCounts[SuitGroup(discards[i])] -= 1;
    }
}

// The pool seat p's hand can come from: unseen cards, leaving out suits it is known to be void in.
int CardStats::UnseenOutsideVoids(int p) const {
    int unseen = 0;
    for (int s = 0; s < numSuits; ++s) {
        if (!IsKnownVoid(p, s)) {
            unseen += suitCounts[s];
        }
    }
    return unseen;
}

void CardStats::CalculateSuitMinMaxes() {
    for (int i = 0; i < numPlayers; ++i) {
        const int unseen = UnseenOutsideVoids(i);
        for (int j = 0; j < numSuits; ++j) {
            // Cards that the other suits cannot supply must come from this one. With a hand of 10
            // and only 7 unseen cards in the other possible suits, the seat holds at least 3.
            MinAt(i, j) = IsKnownVoid(i, j) ? 0 : std::max(0, handSize - (unseen - suitCounts[j]));
        }
        // The other seats' least holdings are read as they stand: for the seats after this one, those
        // of the previous refresh.
        for (int j = 0; j < numSuits; ++j) {
            int othersLeast = 0;
            for (int other = 0; other < numPlayers; ++other) {
                if (other != i) {
                    othersLeast += MinAt(other, j);
                }
            }
            // What the other seats must hold is not available here: 6 unseen cards with least
            // holdings of 1 and 2 elsewhere leave at most 3.
            MaxAt(i, j) = IsKnownVoid(i, j) ? 0 : std::min(handSize, suitCounts[j] - othersLeast);
        }
    }
}

// Weighs each holding by the number of hands that contain it, then divides by the sum. With 6
// unseen cards, 3 of them in the suit, and a hand of 2, holdings of 0, 1 and 2 weigh 3, 9 and 3,
// giving 0.2, 0.6 and 0.2. The rows of myPlayer are left untouched.
void CardStats::CalculateSuitProbabilitesCombinatoric(int myPlayer) {
    for (int i = 0; i < numPlayers; ++i) {
        if (i == myPlayer) {
            continue;
        }
        const int unseen = UnseenOutsideVoids(i);
        for (int j = 0; j < numSuits; ++j) {
            const int lo = MinHolding(i, j);
            const int hi = MaxHolding(i, j);
            float total = 0;
            for (int c = 0; c <= handSize; ++c) {
                float weight = 0;
                if (lo <= c && c <= hi) {
                    weight =
                        Combinations(unseen - suitCounts[j], handSize - c) * Combinations(suitCounts[j], c);
                }
                // Written for holdings outside the bounds as well, so that chances from an earlier
                // refresh are reset to 0.
                ProbabilityAt(i, j, c) = weight;
                total += weight;
            }
            // With crossed bounds no holding has any weight, and dividing by the zero total is
            // avoided.
            if (lo <= hi) {
                for (int c = lo; c <= hi; ++c) {
                    ProbabilityAt(i, j, c) /= total;
                }
            }
        }
    }
}

// Goes through each way to split the unseen cards among three other seats, so the suits and seats
// constrain each other. It is built for four seats and four suit groups. The first seat's split is
// chosen here, and CsbcSecondPlayer chooses the second's and gives the third the rest.
void CardStats::CalculateSuitProbabilitiesComprehensive(int myPlayer) {
    int others[3];
    int n = 0;
    for (int p = 0; p < numPlayers && n < 3; ++p) {
        if (p != myPlayer) {
            others[n++] = p;
        }
    }
    const int first = others[0];
    // The weights are added up in place, so old chances must be cleared first.
    for (int p : others) {
        for (int s = 0; s < numSuits; ++s) {
            for (int c = 0; c < counts; ++c) {
                ProbabilityAt(p, s, c) = 0;
            }
        }
    }
    possCount = 0;

    const int h = handSize;
    for (int f3 = MinHolding(first, 3); f3 <= MaxHolding(first, 3); ++f3) {
        for (int f2 = MinHolding(first, 2); f2 <= MaxHolding(first, 2); ++f2) {
            if (f3 + f2 > h) {
                continue;
            }
            for (int f1 = MinHolding(first, 1); f1 <= MaxHolding(first, 1); ++f1) {
                // The hand size fixes the fourth count once three are chosen. A negative result
                // falls below the least holding and is skipped.
                const int f0 = h - f3 - f2 - f1;
                if (f0 < MinHolding(first, 0) || f0 > MaxHolding(first, 0)) {
                    continue;
                }
                const int split[4] = {f0, f1, f2, f3};
                CsbcSecondPlayer(first, others[1], others[2], split);
            }
        }
    }

    // With no split that fits the bounds every chance stays 0 rather than becoming 0 / 0.
    if (possCount == 0) {
        return;
    }
    // Each deal added its weight once to every seat and suit and once to possCount, so the
    // division makes each row add up to 1.
    for (int p : others) {
        for (int s = 0; s < numSuits; ++s) {
            for (int c = 0; c < counts; ++c) {
                ProbabilityAt(p, s, c) /= possCount;
            }
        }
    }
}

// Completes one split of the first seat, adding each fitting deal to the shared table and to
// possCount. The third seat's counts are tested against its bounds but not summed against the hand
// size, so the method relies on the unseen cards making up three full hands.
void CardStats::CsbcSecondPlayer(int first, int sec, int third, const int (&f)[4]) {
    const int h = handSize;
    int r[4];
    for (int j = 0; j < 4; ++j) {
        r[j] = suitCounts[j] - f[j];
    }
    const float firstWeight = Combinations(suitCounts[0], f[0]) * Combinations(suitCounts[1], f[1]) *
                              Combinations(suitCounts[2], f[2]) * Combinations(suitCounts[3], f[3]);
    for (int t3 = MinHolding(sec, 3); t3 <= std::min(r[3], MaxHolding(sec, 3)); ++t3) {
        for (int t2 = MinHolding(sec, 2); t2 <= std::min(r[2], MaxHolding(sec, 2)) && t3 + t2 <= h; ++t2) {
            for (int t1 = MinHolding(sec, 1); t1 <= std::min(r[1], MaxHolding(sec, 1)); ++t1) {
                const int t0 = h - t3 - t2 - t1;
                if (t0 < MinHolding(sec, 0) || t0 > std::min(r[0], MaxHolding(sec, 0))) {
                    continue;
                }
                const int t[4] = {t0, t1, t2, t3};
                bool fits = true;
                for (int j = 0; j < 4 && fits; ++j) {
                    const int rest = r[j] - t[j];
                    fits = rest >= MinHolding(third, j) && rest <= MaxHolding(third, j);
                }
                if (!fits) {
                    continue;
                }
                // Counts the deals with these suit splits. The third seat needs no factor, because
                // its cards are simply those left over.
                const float weight = firstWeight * Combinations(r[0], t0) * Combinations(r[1], t1) *
                                     Combinations(r[2], t2) * Combinations(r[3], t3);
                for (int j = 0; j < 4; ++j) {
                    ProbabilityAt(first, j, f[j]) += weight;
                    ProbabilityAt(sec, j, t[j]) += weight;
                    ProbabilityAt(third, j, r[j] - t[j]) += weight;
                }
                possCount += weight;
            }
        }
    }
}

// Uses the smaller of the choices and the remainder to shorten the products: 8 out of 10 becomes 2
// out of 10, or 9 * 10 / 2 = 45. Floats are used because such products soon exceed an int.
// Choosing none or all gives 1, as both loops are then empty.
float CardStats::Combinations(int elements, int choices) {
    const int n = elements;
    const int k = choices;
    const int smaller = std::min(k, n - k);
    float product = 1;
    for (int i = n - smaller + 1; i <= n; ++i) {
        product *= static_cast<float>(i);
    }
    float factorial = 1;
    for (int i = 2; i <= smaller; ++i) {
        factorial *= static_cast<float>(i);
    }
    return product / factorial;
}

}  // namespace spades
