/*
 * Checks how the computer player values a hand and keeps count of the books, on tables whose cards
 * are chosen one by one. The bidding cases deal a hand to seat 1, may record a bid for its partner
 * at seat 3, and compare the bid and the possibles that come back. The bookkeeping case feeds
 * single plays and finished books to one computer player, then reads its counts before and after a
 * new hand starts.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/TableFixture.h"

namespace spades {
namespace {

using namespace spades::testing;

// Three cases share this hand and differ only in the partner's bid, so a changed card here moves
// all three results.
const std::vector<int> kWorkedHand{kHighJoker, S(kAce), S(kKing), S(3), H(kAce), H(kKing), C(kQueen),
                                   C(9),       C(5),    D(10),    D(7), D(5),    D(3)};

TEST(ComputerBid, CountsWildCardsRuffsAndSideHonoursWithinThePartnersRoom) {
    struct Case {
        std::string name;
        std::vector<int> hand;
        int partnerBid;  // -1: the partner has not bid
        int bid;
        // Counted apart from the bid: ace and king of hearts with three more hearts bid 0 and
        // still give two possibles.
        int possibles;
    };
    // A partnership's bids stop at thirteen books together: the worked hand bids 4 alone, 13 - 10
    // = 3 after a partner's 10 and 13 - 13 = 0 after a 13, while its one possible stays as it is.
    const Case cases[] = {
        {"worked hand", kWorkedHand, -1, 4, 1},
        {"worked hand after the partner bid 10", kWorkedHand, 10, 3, 1},
        {"partner bid 13", kWorkedHand, 13, 0, 1},
        {"a weak hand beside a partner's nil",
         {S(3), H(3), H(4), H(5), H(6), C(3), C(4), C(5), C(6), D(3), D(4), D(5), D(6)},
         0,
         4,
         0},
        {"four wild cards and two short suits",
         {kHighJoker, kLowJoker, kHighDeuce, kLowDeuce, H(3), H(4), H(5), C(3), C(4), D(3), D(4), D(5), D(6)},
         -1,
         5,
         0},
        {"a lone trump beside a void makes a possible",
         {S(3), C(3), C(4), C(5), C(6), C(7), C(8), D(3), D(4), D(5), D(6), D(7), D(8)},
         -1,
         0,
         1},
        {"a lone ace of spades is no book",
         {S(kAce), H(3), H(4), H(5), H(6), C(3), C(4), C(5), C(6), D(3), D(4), D(5), D(6)},
         -1,
         0,
         0},
        {"ace and king with three more",
         {S(3), S(4), H(kAce), H(kKing), H(3), H(4), H(5), C(3), C(4), C(5), D(3), D(4), D(5)},
         -1,
         0,
         2},
        {"ace with five more",
         {S(3), S(4), H(kAce), H(3), H(4), H(5), H(6), H(7), C(3), C(4), C(5), D(3), D(4)},
         -1,
         0,
         1},
        {"king-queen doubleton and a guarded king",
         {S(3), S(4), H(kKing), H(kQueen), C(kKing), C(3), C(4), D(3), D(4), D(5), D(6), D(7), D(8)},
         -1,
         0,
         2},
    };
    for (const Case& c : cases) {
        TableFixture table;
        table.Hold({{}, c.hand, {}, {}});
        // Zero is a real bid, the nil, so only -1 leaves the partner's bid out.
        if (c.partnerBid >= 0) {
            table.game.AddBidForPlayer(3, c.partnerBid, false, 0);
        }
        const BidChoice choice = table.Computer().GenerateBidForHand(1, *table.game.GetCurrentHand());
        EXPECT_EQ(choice.bid, c.bid) << c.name;
        EXPECT_EQ(choice.possibles, c.possibles) << c.name;
    }
}

TEST(ComputerBookkeeping, LearnsVoidsAndCountsFreeAndLostBooks) {
    TableFixture table;
    CardAI& ai = table.Computer();
    table.Hold({{C(9)}, {H(5), D(3)}, {C(4)}, {C(5)}});
    // Seat 1 holds no club, so its heart is a legal play. The book stays open at two cards and
    // adds nothing to the counts read below.
    table.PlayInOrder({C(9), H(5)});
    EXPECT_TRUE(ai.Stats().IsKnownVoid(1, 1)) << "a heart on a club lead";

    TableFixture spades;
    spades.Hold({{S(9)}, {kLowDeuce}, {}, {}});
    spades.PlayInOrder({S(9), kLowDeuce});
    EXPECT_FALSE(spades.Computer().Stats().IsKnownVoid(1, 3)) << "a wild card follows a spade lead";

    PlayBook lowWin(0);
    lowWin.AddPlay({D(7), false, 0});
    lowWin.AddPlay({D(3), false, 1});
    lowWin.AddPlay({H(kAce), false, 2});
    lowWin.AddPlay({kLowJoker, false, 3});
    // The winner is set here, not worked out from the cards, so a seven of diamonds can win over a
    // joker, and the joker then counts as lost.
    lowWin.SetWinner(0);
    ai.EvaluateBookForAI(lowWin);
    PlayBook spadeWin(0);
    spadeWin.AddPlay({S(5), false, 0});
    spadeWin.AddPlay({S(kAce), false, 1});
    spadeWin.AddPlay({C(kKing), false, 2});
    spadeWin.AddPlay({S(3), false, 3});
    spadeWin.SetWinner(1);
    ai.EvaluateBookForAI(spadeWin);

    EXPECT_EQ(ai.GetPlayerBooks(0), 1);
    EXPECT_EQ(ai.GetFreeBooks(0), 1) << "won with the seven of diamonds";
    EXPECT_EQ(ai.GetFreeBooks(1), 0) << "won with a spade";
    EXPECT_EQ(ai.GetLostBooks(2), 2) << "a side ace and a side king fell to others";
    EXPECT_EQ(ai.GetLostBooks(3), 1) << "a wild card fell to another";
    EXPECT_EQ(ai.GetLostBooks(0), 0) << "spades are never counted lost";
    table.game.AddBidForPlayer(0, 3, false, 0);
    // Seat 0 bid 3, had one free book, took one and lost none, which leaves 3.
    EXPECT_EQ(ai.GetEstimatedRemainingBooks(0), 3 + 1 - 1 - 0);

    ai.StartHand();
    EXPECT_EQ(ai.GetPlayerBooks(0), 0);
    EXPECT_EQ(ai.GetPlayerBid(0), 0);
    EXPECT_FALSE(ai.Stats().IsKnownVoid(1, 1));
}

}  // namespace
}  // namespace spades
