/*
 * Checks how cards are coded, how the 52 cards to deal are put together and how a hand is ordered.
 * A plain card's code is a suit offset (hearts 0, clubs 16, diamonds 32, spades 48) plus a rank
 * from 1 for the two to 13 for the ace, while 76 to 79 are the wild deuces and jokers. The sorting
 * tests build on these codes: spades, jokers and deuces move as one trump group, and the hand
 * order picks its direction and the place of the other suits.
 */
#include <vector>

#include <gtest/gtest.h>

#include "game/TableFixture.h"
#include "game/rules/CardConstants.h"
#include "game/rules/Pack.h"

namespace spades {
namespace {

using namespace spades::testing;

TEST(Pack, DealtPackIsEverySuitFromThreeToAceThenTheWildCardsHighJokerBeforeLow) {
    std::vector<int> expected;
    // Vectors compare position by position, so the order counts as well as the content: 2 to 13,
    // 18 to 29, 34 to 45 and 50 to 61 give 48 cards, and the four wild cards make 52.
    for (int suit : {0, 16, 32, 48}) {
        for (int rank = 2; rank <= 13; ++rank) {
            expected.push_back(suit + rank);
        }
    }
    EXPECT_EQ(Pack::NoTwosDeck(), expected);
    EXPECT_EQ(Pack::GetJokersAndDuces(), (std::vector<int>{76, 77, 79, 78}));
    expected.insert(expected.end(), {76, 77, 79, 78});
    EXPECT_EQ(Pack::DealtPack(), expected);
    EXPECT_EQ(Pack::NormalDeck().size(), 52u);
    EXPECT_EQ(Pack::NormalDeck().front(), 1);
}

TEST(Pack, EachFaceAnswersToItsCodesUnderTheDeuceRule) {
    struct Case {
        FaceSuit suit;
        FaceValue value;
        bool diamondDueceHigh;
        std::vector<int> codes;
    };
    // An ace answers to rank 0 and rank 13, so the ace of spades is 48 and 61. The flag swaps 76
    // and 77 between the diamond and spade deuces, 77 being the higher, while the two of clubs
    // keeps its plain 17.
    const Case cases[] = {
        {FaceSuit::hearts, FaceValue::ace, false, {0, 13}},
        {FaceSuit::spades, FaceValue::ace, false, {48, 61}},
        {FaceSuit::diamonds, FaceValue::two, false, {33, 76}},
        {FaceSuit::spades, FaceValue::two, false, {49, 77}},
        {FaceSuit::diamonds, FaceValue::two, true, {33, 77}},
        {FaceSuit::spades, FaceValue::two, true, {49, 76}},
        {FaceSuit::clubs, FaceValue::two, true, {17}},
        {FaceSuit::clubs, FaceValue::three, false, {18}},
        {FaceSuit::diamonds, FaceValue::king, false, {44}},
        {FaceSuit::black, FaceValue::joker, false, {79}},
        {FaceSuit::red, FaceValue::joker, false, {78}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Pack::CodesOfFace(c.suit, c.value, c.diamondDueceHigh), c.codes)
            << "suit " << static_cast<int>(c.suit) << " value " << static_cast<int>(c.value) << " high "
            << c.diamondDueceHigh;
    }
}

TEST(HandSort, EveryHandOrderPlacesTheSuitsAndRunsTheTrumpsAsTheSettingSays) {
    // One card of each group, and a full trump group to see which way it runs.
    const std::vector<int> hand{H(5), C(5), D(5), S(5), S(kAce), kHighJoker, kLowDeuce};
    struct Case {
        int order;
        std::vector<int> sorted;
    };
    const std::vector<int> highTrumps{kHighJoker, kLowDeuce, S(kAce), S(5)};
    const std::vector<int> lowTrumps{S(5), S(kAce), kLowDeuce, kHighJoker};
    const auto with = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Orders 9 and -1 lie outside 0 to 8 and must fall back to the layout of order 0.
    const Case cases[] = {
        {0, with(highTrumps, {D(5), C(5), H(5)})},         {1, with({H(5), C(5), D(5)}, lowTrumps)},
        {2, with(highTrumps, {H(5), C(5), D(5)})},         {3, with({D(5), C(5), H(5)}, lowTrumps)},
        {4, with(highTrumps, {C(5), H(5), D(5)})},         {5, with({D(5), H(5), C(5)}, lowTrumps)},
        {6, with(with({C(5)}, highTrumps), {D(5), H(5)})}, {7, with(with({D(5)}, highTrumps), {H(5), C(5)})},
        {8, with(with({C(5), D(5)}, highTrumps), {H(5)})}, {9, with(highTrumps, {D(5), C(5), H(5)})},
        {-1, with(highTrumps, {D(5), C(5), H(5)})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sorted(hand, c.order), c.sorted) << "hand order " << c.order;
    }
}

TEST(HandSort, SortsTheWorkedHandBothWays) {
    EXPECT_EQ(Sorted({61, 79, 50, 45, 2}, 0), (std::vector<int>{79, 61, 50, 45, 2}));
    EXPECT_EQ(Sorted({61, 79, 50, 45, 2}, 1), (std::vector<int>{2, 45, 50, 61, 79}));
}

TEST(HandSort, ReadsTheSettingAtEveryComparison) {
    int order = 0;
    // The lambda holds a reference to order, so a sorter that stored the setting when it was built
    // would fail the second comparison.
    const CardSorter sorter([&order] { return order; });
    EXPECT_LT(sorter.Compare(79, 2), 0);
    order = 1;
    EXPECT_GT(sorter.Compare(79, 2), 0);
}

}  // namespace
}  // namespace spades
