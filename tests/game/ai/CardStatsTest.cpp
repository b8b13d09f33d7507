/*
 * Checks the card counting behind the computer player: how many cards of each group are unseen,
 * the fewest and most that a seat can hold, and the chance of each holding. Two tests refresh the
 * statistics through a table from seat 0's view and compare them with closed formulas. The last
 * drives a separate statistics object step by step from seat 1's view, with hands small enough to
 * count every split. Groups 0 to 3 are hearts, clubs, diamonds, and spades together with the wild
 * cards.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "game/TableFixture.h"
#include "game/rules/Pack.h"

namespace spades {
namespace {

using namespace spades::testing;

// Three cards of each side suit and four of the spade group, two of them wild, which gives the
// three side suits equal counts.
const std::vector<int> kBalancedHand{H(3), H(4), H(5), C(3), C(4),      C(5),      D(3),
                                     D(4), D(5), S(3), S(4), kLowDeuce, kHighJoker};

TEST(CardStats, CombinationsAreBinomialCoefficients) {
    EXPECT_EQ(CardStats::Combinations(12, 0), 1.0f);
    EXPECT_EQ(CardStats::Combinations(12, 12), 1.0f);
    EXPECT_EQ(CardStats::Combinations(16, 3), 560.0f);
    EXPECT_EQ(CardStats::Combinations(16, 13), 560.0f);
    // The result is a float, which can't hold every whole number of this size, so the check allows
    // a relative error of one in a million.
    EXPECT_NEAR(CardStats::Combinations(39, 13), 8122425444.0f, 8122425444.0 * 1e-6);
}

TEST(CardStats, AFullHandRefreshCountsTheUnseenCardsAndGivesHypergeometricChances) {
    TableFixture table;
    table.Hold({kBalancedHand, {}, {}, {}});
    table.game.UpdateStats(0);
    const CardStats& stats = table.Computer().Stats();
    EXPECT_EQ(stats.GetHandSize(), 13);
    for (int group = 0; group < 4; ++group) {
        // A side suit has 12 cards, of which 3 are held, leaving 9; the spade group has 16 with
        // its wild cards, of which 4 are held, leaving 12.
        EXPECT_EQ(stats.GetSuitCount(group), group == 3 ? 12 : 9) << "group " << group;
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(stats.MinHolding(seat, group), 0) << "seat " << seat << " group " << group;
            EXPECT_EQ(stats.MaxHolding(seat, group), group == 3 ? 12 : 9)
                << "seat " << seat << " group " << group;
        }
    }
    // Of the 39 unseen cards 9 are hearts, so a seat without hearts draws all its 13 from the
    // other 30, a chance of about 0.0147.
    const double voidInNine = CardStats::Combinations(30, 13) / double(CardStats::Combinations(39, 13));
    EXPECT_NEAR(stats.Probability(1, 0, 0), voidInNine, 1e-6);
    EXPECT_EQ(stats.Probability(0, 0, 0), 0.0f) << "the refreshing seat's own entries are left alone";
}

TEST(CardStats, AKnownVoidNarrowsTheBoundsToNothing) {
    TableFixture table;
    table.Hold({kBalancedHand, {}, {}, {}});
    // The void has to be known before the refresh, which works out the bounds and chances from it.
    table.Computer().Stats().SetKnownVoid(2, 1);
    table.game.UpdateStats(0);
    const CardStats& stats = table.Computer().Stats();
    EXPECT_EQ(stats.MinHolding(2, 1), 0);
    EXPECT_EQ(stats.MaxHolding(2, 1), 0);
    EXPECT_FLOAT_EQ(stats.Probability(2, 1, 0), 1.0f);
}

TEST(CardStats, SmallHandsAreCountedOutSplitBySplit) {
    // Six cards a seat, every other card seen: the exhaustive count splits exactly the cards the other
    // three seats hold, and each seat's chances over its holdings add up to one.
    const std::vector<std::vector<int>> hands{{H(3), H(4), C(3), D(3), S(3), kLowJoker},
                                              {H(5), H(6), C(4), D(4), S(4), S(5)},
                                              {H(7), C(5), C(6), D(5), S(6), S(7)},
                                              {C(8), C(7), D(6), D(7), S(8), kHighJoker}};
    std::vector<int> seen;
    for (int card : Pack::DealtPack()) {
        // Seat 1's own cards are kept out as well, since they are passed separately: 28 seen, 6
        // held and 18 unseen make up the 52.
        if (std::ranges::none_of(hands,
                                 [card](const auto& hand) { return std::ranges::count(hand, card) > 0; })) {
            seen.push_back(card);
        }
    }
    VkPlayer me(1, true, "me");
    me.Cards = hands[1];
    CardStats stats;
    stats.Init(4, 4, 13, true);
    // Matches the deal, as seat 3 holds no heart; the three unseen hearts can then lie only with
    // seats 0 and 2.
    stats.SetKnownVoid(3, 0);
    stats.SetHandSize(6);
    stats.SetSuitCounts(6, me, static_cast<int>(seen.size()), seen);
    EXPECT_EQ(stats.GetSuitCount(0) + stats.GetSuitCount(1) + stats.GetSuitCount(2) + stats.GetSuitCount(3),
              18);
    stats.CalculateSuitMinMaxes();
    stats.CalculateSuitProbabilitiesComprehensive(1);
    for (int seat : {0, 2, 3}) {
        for (int group = 0; group < 4; ++group) {
            double total = 0;
            for (int count = 0; count <= 13; ++count) {
                total += stats.Probability(seat, group, count);
            }
            EXPECT_NEAR(total, 1.0, 1e-5) << "seat " << seat << " group " << group;
        }
    }
    EXPECT_FLOAT_EQ(stats.Probability(3, 0, 0), 1.0f) << "a known void";
    EXPECT_EQ(stats.Probability(1, 0, 0), 0.0f) << "the refreshing seat's own entries are left alone";
}

}  // namespace
}  // namespace spades
