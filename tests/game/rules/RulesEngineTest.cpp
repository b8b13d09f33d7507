/*
 * Takes the rules engine through the stages of a hand: seating, dealing, bidding, judging a card,
 * completing a book and choosing the next leader. Most tests build a fresh TableFixture, put
 * hands, scores or plays straight into its game, and then ask one question of it, so a stage can
 * be tested without playing through the earlier ones. The recorded renege flag links the later
 * stages: it is set when a card joins the book, and then decides whether spades break and whether
 * the winner may lead.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/TableFixture.h"
#include "game/rules/Pack.h"
#include "game/rules/PseudoRandom.h"

namespace spades {
namespace {

using namespace spades::testing;

TEST(GameSetUp, SeatsTheLocalPlayerWithAPartnerAndTwoOpponents) {
    RulesEngine game;
    game.Init(SeatProfile{"Ada", true, "http://127.0.0.1/a.png"}, nullptr);
    const auto& players = game.GetPlayers();
    ASSERT_EQ(players.size(), 4u);
    EXPECT_EQ(players[0].Name, "Ada");
    EXPECT_TRUE(players[0].UsesOtherImage);
    EXPECT_TRUE(players[0].isLocal);
    EXPECT_FALSE(players[0].IsAI);
    EXPECT_EQ(players[1].Name, "Player 2");
    EXPECT_EQ(players[2].Name, "Partner");
    EXPECT_EQ(players[3].Name, "Player 4");
    // Partners sit opposite each other, so even seats form team 0 and odd seats team 1.
    EXPECT_EQ(game.teams[0].Members, (std::vector<int>{0, 2}));
    EXPECT_EQ(game.teams[1].Members, (std::vector<int>{1, 3}));
    EXPECT_EQ(game.RuleBook().GetScoreTarget(), 250) << "a game given no rule book plays to 250";
    EXPECT_FALSE(game.RuleBook().GetIsDiamondDueceHigh());

    // A second Init on the same engine must replace the first profile. With an empty name the seat
    // falls back to its default name, and the request for another image is dropped although the
    // profile sets it.
    game.Init(SeatProfile{"", true, "x"}, nullptr);
    EXPECT_EQ(game.GetPlayers()[0].Name, "Player 1");
    EXPECT_FALSE(game.GetPlayers()[0].UsesOtherImage);
}

TEST(Deal, GivesEachSeatThirteenDifferentCardsFromTheSeedDealerFirst) {
    TableFixture table;
    PseudoRandom::SetSeed(12345);
    table.game.DealCards(2);
    std::set<int> seen;
    for (const VkPlayer& player : table.game.GetPlayers()) {
        EXPECT_EQ(player.Cards.size(), 13u);
        EXPECT_EQ(player.Cards, Sorted(player.Cards)) << "seat " << player.Turn;
        // Four hands of 13 that together equal the 52-card pack leave no room for a duplicate,
        // since a repeated card would make the set smaller.
        seen.insert(player.Cards.begin(), player.Cards.end());
    }
    const auto pack = Pack::DealtPack();
    EXPECT_EQ(seen, std::set<int>(pack.begin(), pack.end()));

    // The dealer takes thirteen draws in a row, then each seat after it.
    PseudoRandom::SetSeed(1);
    table.game.DealCards(0);
    // The rows are in hand order, not draw order. As a check by hand, the first value from seed 1
    // is 134775814, which leaves 30 when divided by 52; entry 30 of the pack, counted from 0, is
    // code 40, and it appears in the dealer's row.
    const std::vector<std::vector<int>> fromSeedOne{{79, 78, 56, 55, 41, 40, 36, 34, 25, 24, 23, 5, 2},
                                                    {76, 51, 50, 43, 35, 28, 27, 20, 11, 9, 8, 6, 3},
                                                    {77, 59, 44, 39, 37, 29, 26, 21, 18, 13, 10, 7, 4},
                                                    {61, 60, 58, 57, 54, 53, 52, 45, 42, 38, 22, 19, 12}};
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(table.game.GetPlayers()[seat].Cards, fromSeedOne[seat]) << "seat " << seat;
    }
}

TEST(Deal, AStepToTheMostNegativeSeedDealsTheLastCardOfThePack) {
    TableFixture table;
    // One step from this seed gives -2147483648, whose remainder by 52 is -24. Such a negative
    // index must end up on the last card of the pack instead of reading outside it, and the dealer
    // makes that first draw.
    PseudoRandom::SetSeed(-1498392781);
    table.game.DealCards(1);
    EXPECT_TRUE(table.game.GetPlayers()[1].Holds(78)) << "the low joker ends the pack";
    for (const VkPlayer& player : table.game.GetPlayers()) {
        EXPECT_EQ(player.Cards.size(), 13u);
    }
}

TEST(Rules, FindTheSeatThatWasDealtNoTrumpAndTheSideThatMayBidBlind) {
    TableFixture table;
    // Seats 1 and 2 both lack a trump, and the lower seat is the answer. Seat 3 does not count as
    // lacking one, because a joker is a trump.
    table.Hold({{H(3), S(3)}, {H(4)}, {C(4)}, {kLowJoker}});
    EXPECT_EQ(table.game.GetPlayerWithNoSpades(), 1);
    table.Hold({{S(3)}, {kLowDeuce}, {kHighJoker}, {S(4)}});
    EXPECT_EQ(table.game.GetPlayerWithNoSpades(), RulesEngine::kNoSeat);

    struct Case {
        bool blindRule;
        int us;
        int them;
        int firstTeam;  // tested first when both may go blind, as online the master's partnership is
        int team;
    };
    // A side qualifies at -100 or below, even when it leads, or when it trails by 100 or more: 0
    // to 99 is one point short. firstTeam matters only if both sides qualify; at 0 to 100 with
    // team 1 tested first, the answer is still team 0.
    const Case cases[] = {
        {true, -100, -150, 0, 0}, {true, 0, 100, 0, 0},   {true, 0, 99, 0, RulesEngine::kNoTeam},
        {true, 150, 0, 0, 1},     {true, 10, -100, 0, 1}, {false, -300, 0, 0, RulesEngine::kNoTeam},
        {true, -100, -150, 1, 1}, {true, 0, 100, 1, 0},   {true, -120, -120, 1, 1},
    };
    for (const Case& c : cases) {
        table.rules.Blind = c.blindRule;
        table.game.teams[0].score = c.us;
        table.game.teams[1].score = c.them;
        EXPECT_EQ(table.game.GetLosingTeamToBlindBid(c.firstTeam), c.team)
            << c.us << " to " << c.them << ", team " << c.firstTeam << " first";
    }
}

TEST(Rules, TheGameEndsWhenASideReachesTheTarget) {
    TableFixture table;
    table.game.teams[1].score = 249;
    EXPECT_FALSE(table.game.IsGameOver());
    // Reaching the target exactly is enough; the score need not pass it.
    table.game.teams[1].score = 250;
    EXPECT_TRUE(table.game.IsGameOver());
}

TEST(Bids, ASeatsNewBidReplacesItsEarlierOne) {
    TableFixture table;
    table.game.AddBidForPlayer(1, 3, false, 1);
    table.game.AddBidForPlayer(2, 4, true, 0);
    table.game.AddBidForPlayer(1, 5, false, 0);
    const PlayHand& hand = *table.game.GetCurrentHand();
    ASSERT_EQ(hand.Bids.size(), 2u);
    // The new bid is appended after the old one is removed, so seat 1 moves from the front of the
    // list to the back. The blind flag of a partnership depends on that order.
    EXPECT_EQ(hand.Bids[1].player, 1);
    EXPECT_EQ(hand.Bids[1].bid, 5);
    EXPECT_EQ(table.Computer().GetPlayerBid(1), 5);
    EXPECT_EQ(hand.GetBidForTeam(1).bid, 5);
}

TEST(Bids, APartnershipIsBlindWhenTheLastOfItsBidsIs) {
    TableFixture table;
    EXPECT_EQ(table.game.GetCurrentHand()->GetBidForTeam(0).bid, 0);
    table.game.AddBidForPlayer(0, 3, true, 0);
    table.game.AddBidForPlayer(2, 3, true, 0);
    // Seat 2 replaces its blind 3 with an open 4 and two possibles. The team total becomes 3 + 4 =
    // 7, and as this is now the last bid of the side, the total is not blind even though seat 0's
    // bid still is.
    table.game.AddBidForPlayer(2, 4, false, 2);
    const Bid total = table.game.GetCurrentHand()->GetBidForTeam(0);
    EXPECT_EQ(total.bid, 7);
    EXPECT_EQ(total.possibles, 2);
    EXPECT_FALSE(total.isBlindBid);
    // A total belongs to two seats, so it names neither.
    EXPECT_EQ(total.player, Bid::kNoSeat);
}

TEST(MoveTexts, ReachTheGameAsBidsBlindDecisionsAndCards) {
    TableFixture table;
    std::vector<int> shown;
    // The number before the dot is the bid and the one after it the possibles.
    table.game.ReceiveMoveText(1, "BID4.1");
    EXPECT_TRUE(table.game.bidReceived);
    EXPECT_EQ(table.game.GetCurrentHand()->GetBidForTeam(1).possibles, 1);
    table.game.ReceiveMoveText(2, "BID0.0");
    EXPECT_EQ(table.game.GetCurrentHand()->Bids.back().bid, 0);
    table.game.ReceiveMoveText(3, "BLIND_6");
    EXPECT_EQ(table.game.blindReceived, 6);
    // Sent after a 6 so that the zero is seen to overwrite the earlier decision.
    table.game.ReceiveMoveText(3, "BLIND_0");
    EXPECT_EQ(table.game.blindReceived, 0);
    table.game.ReceiveMoveText(3, "50");
    EXPECT_EQ(table.game.cardPlayed, 50);

    // A text must match in full: a missing dot, a letter in place of a number, a missing number
    // and a digit followed by the letter O are each rejected, as is an empty text.
    for (const char* text : {"BID4", "BIDx.1", "BLINDX", "BLIND_", "5O", ""}) {
        EXPECT_FALSE(ReadMoveText(text)) << text;
    }
    EXPECT_EQ(BidText(4, 1), "BID4.1");
    EXPECT_EQ(BlindText(7), "BLIND_7");
}

// Seat 0 leads unless a case says otherwise; seat 1 is the one asked about.
TEST(PlayValidity, AnswersInTheOrderTheRulesAreTested) {
    struct Case {
        std::string name;
        std::vector<int> held;    // seat 1's cards
        std::vector<int> before;  // cards already in the book from seat 0
        int card;
        bool human;
        bool forceAI;
        bool seatLeads;
        PlayErr expected;
        bool renege;
    };
    // A computer seat is refused a renege, while a person may commit one and have it recorded,
    // unless forceAI holds the person to the computer's rule. Deuces and jokers count as spades
    // here, so a deuce on a diamond lead is a renege for a seat that still holds a diamond, and a
    // joker properly follows a spade lead. A seat with nothing but trumps may lead one early.
    const Case cases[] = {
        {"card not held", {H(5)}, {H(9)}, H(6), false, false, false, PLAY_BADINDEX, false},
        {"no card", {H(5)}, {H(9)}, 255, false, false, false, PLAY_BADINDEX, false},
        {"following an empty book", {H(5)}, {}, H(5), false, false, false, PLAY_NOTLEAD, false},
        {"follows suit", {H(5), S(3)}, {H(9)}, H(5), false, false, false, PLAY_SUCCESS, false},
        {"computer trumps while holding the suit",
         {H(5), S(3)},
         {H(9)},
         S(3),
         false,
         false,
         false,
         PLAY_OUTOFSUIT,
         true},
        {"person trumps while holding the suit",
         {H(5), S(3)},
         {H(9)},
         S(3),
         true,
         false,
         false,
         PLAY_SUCCESS,
         true},
        {"person held to the suit by the computer",
         {H(5), S(3)},
         {H(9)},
         S(3),
         true,
         true,
         false,
         PLAY_OUTOFSUIT,
         true},
        {"deuce on a diamond lead while holding one",
         {D(5), kLowDeuce},
         {D(9)},
         kLowDeuce,
         true,
         false,
         false,
         PLAY_SUCCESS,
         true},
        {"void may trump", {C(5), S(3)}, {H(9)}, S(3), false, false, false, PLAY_SUCCESS, false},
        {"joker follows a spade lead",
         {H(5), kHighJoker},
         {S(9)},
         kHighJoker,
         false,
         false,
         false,
         PLAY_SUCCESS,
         false},
        {"computer leads a trump early",
         {H(5), kHighJoker},
         {},
         kHighJoker,
         false,
         false,
         true,
         PLAY_SPADES_UNBROKEN,
         true},
        {"person leads a trump early",
         {H(5), kHighJoker},
         {},
         kHighJoker,
         true,
         false,
         true,
         PLAY_SUCCESS,
         true},
        {"only trumps may be led",
         {S(5), kHighJoker},
         {},
         kHighJoker,
         false,
         false,
         true,
         PLAY_SUCCESS,
         false},
    };
    for (const Case& c : cases) {
        TableFixture table;
        // Seat 0 holds each card that a case puts into the book before seat 1 is asked.
        table.Hold({{H(9), S(9), D(9)}, c.held, {C(3)}, {C(4)}});
        table.LeadFrom(c.seatLeads ? 1 : 0);
        table.PlayInOrder(c.before);
        table.game.GetPlayers()[1].IsAI = !c.human;
        EXPECT_EQ(table.game.IsCardValidToPlay(1, c.card, c.forceAI), c.expected) << c.name;
        // The renege question makes sense for a held card that either leads an empty book or
        // follows a started one. The case that follows an empty book compares false with true here
        // and is skipped.
        if (c.expected != PLAY_BADINDEX && !c.before.empty() == !c.seatLeads) {
            EXPECT_EQ(table.game.IsCardRenege(1, c.card), c.renege) << c.name;
        }
    }
}

TEST(PlayValidity, ASeatPlaysOnceIntoABookAndARefusedCardChangesNothing) {
    TableFixture table;
    table.Hold({{H(9), H(3)}, {H(5)}, {C(3)}, {C(4)}});
    table.PlayInOrder({H(9)});
    // The three of hearts is still in the hand, so the refusal comes from the earlier play and not
    // from a missing card.
    EXPECT_EQ(table.game.IsCardValidToPlay(0, H(3), false), PLAY_ALREADYPLAYED);
    table.game.GetPlayers()[2].IsAI = true;
    // With a heart in hand, the club is a renege that a computer seat may not make. Seat 1 has not
    // played yet, but the reason returned is still the suit.
    table.game.GetPlayers()[2].Cards = {H(4), C(3)};
    EXPECT_EQ(table.game.DoPlayCard(2, C(3)), PLAY_OUTOFSUIT);
    EXPECT_EQ(table.game.GetCurrentBook()->Plays.size(), 1u);
    EXPECT_EQ(table.game.GetPlayers()[2].Cards.size(), 2u);
    ASSERT_EQ(table.log.size(), 2u);
    // The card is logged by its code, 16 for clubs plus 2 for the three, and a refused play is
    // logged too.
    EXPECT_EQ(table.log[1], "playCard: player:Partner card:18 err:PLAY_OUTOFSUIT");
}

TEST(CompleteBook, TheHighestCountingCardWinsAndOnlyALawfulSpadeBreaksSpades) {
    struct Case {
        std::string name;
        std::vector<int> plays;     // from seat 0
        std::vector<bool> reneges;  // as recorded
        int winner;
        bool broken;
    };
    // Cards off the led suit count only if they are trumps, so the ace of clubs loses to the king
    // of hearts. A renege flag does not stop a card from winning, but it does stop a spade from
    // breaking spades. Deuces and jokers win here without breaking them, and no later spade breaks
    // them once the lead itself was a reneging trump.
    const Case cases[] = {
        {"led suit, highest wins", {H(9), H(kKing), H(3), C(kAce)}, {false, false, false, false}, 1, false},
        {"a spade ruffs and breaks spades",
         {H(9), S(3), H(kAce), H(4)},
         {false, false, false, false},
         1,
         true},
        {"a deuce wins over a later spade, which breaks spades",
         {D(9), kLowDeuce, D(kAce), S(kAce)},
         {false, true, false, false},
         1,
         true},
        {"deuce alone", {D(9), kLowDeuce, D(kAce), D(3)}, {false, false, false, false}, 1, false},
        {"joker over deuce", {H(9), kHighDeuce, kLowJoker, H(3)}, {false, false, false, false}, 2, false},
        {"a reneging spade does not break",
         {H(9), S(5), H(kAce), H(4)},
         {false, true, false, false},
         1,
         false},
        {"after a reneging trump lead nothing breaks",
         {kHighJoker, S(5), S(kAce), H(4)},
         {true, false, false, false},
         0,
         false},
    };
    for (const Case& c : cases) {
        TableFixture table;
        // Holding a reference works because CompleteBook writes the winner into this same book and
        // leaves it in place. AddPlay skips the validity tests, so the flags can be set freely.
        PlayBook& book = *table.game.GetCurrentBook();
        for (std::size_t i = 0; i < c.plays.size(); ++i) {
            book.AddPlay({c.plays[i], c.reneges[i], static_cast<int>(i)});
        }
        table.game.CompleteBook();
        EXPECT_EQ(book.Winner, c.winner) << c.name;
        EXPECT_EQ(table.game.spadesBroken, c.broken) << c.name;
        EXPECT_EQ(table.Computer().GetPlayerBooks(c.winner), 1) << c.name;
    }
}

TEST(SpadesBroken, ALawfulTrumpBreaksSpadesAsItLands) {
    struct Case {
        std::string name;
        std::vector<int> before;
        bool leadRenege;
        int card;
        bool renege;
        bool breaks;
    };
    // Unlike the check made when a book is completed, this one lets a lawful joker break spades as
    // well as a plain spade.
    const Case cases[] = {
        {"a void seat's joker", {H(9)}, false, kHighJoker, false, true},
        {"a void seat's spade", {H(9)}, false, S(3), false, true},
        {"a side card", {H(9)}, false, H(3), false, false},
        {"a reneging trump", {H(9)}, false, S(3), true, false},
        {"after a reneging trump lead", {kHighJoker}, true, S(3), false, false},
    };
    for (const Case& c : cases) {
        TableFixture table;
        PlayBook& book = *table.game.GetCurrentBook();
        for (std::size_t i = 0; i < c.before.size(); ++i) {
            book.AddPlay({c.before[i], c.leadRenege, static_cast<int>(i)});
        }
        // The card goes into the book before the question is asked, because its renege flag is
        // read from there.
        book.AddPlay({c.card, c.renege, 1});
        EXPECT_EQ(table.game.PlayBreaksSpades(c.card), c.breaks) << c.name;
    }
}

TEST(NextLeader, AWinnerWhoRenegedPassesTheLeadOn) {
    TableFixture table;
    PlayBook& book = *table.game.GetCurrentBook();
    book.Lead = 0;
    book.AddPlay({H(9), false, 0});
    book.AddPlay({S(3), true, 1});
    book.AddPlay({H(3), false, 2});
    book.AddPlay({H(4), false, 3});
    table.game.CompleteBook();
    EXPECT_EQ(book.Winner, 1);
    // Seat 1 takes the book with its three of spades but reneged, so the lead moves one seat on,
    // to 2.
    EXPECT_EQ(table.game.NextLeaderAfterBook(), 2);
}

}  // namespace
}  // namespace spades
