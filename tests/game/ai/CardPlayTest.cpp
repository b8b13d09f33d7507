/*
 * Checks which card the computer player at seat 1 chooses, both when it follows and when it leads.
 * Each case builds a fresh table, gives seat 1 its hand, brings the book to the point where that
 * seat is to play, and compares the one card that comes back. Simple cases go through a shared
 * helper. The cases that also depend on bids, on cards already gone or on books already won set up
 * the table themselves before they ask for a card.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/TableFixture.h"

namespace spades {
namespace {

using namespace spades::testing;

// Seat 1 is to play; `lead` leads the book and the cards before it are already down.
struct PlayCase {
    std::string name;
    int lead;
    // Holds one card for each seat from the lead up to seat 1, in playing order: none when seat 1
    // leads, one from seat 0, two from seat 3, three from seat 2. Any other number would leave a
    // different seat to play.
    std::vector<int> before;
    std::vector<int> held;
    int expected;
};

// The order of the steps matters: dealing replaces the hands, so it comes before the earlier cards
// are played, and those cards are handed out from the book's lead, so the lead is set first.
int CardFor(const PlayCase& c, bool spadesBroken = false) {
    TableFixture table;
    table.AllSeatsComputer();
    table.game.spadesBroken = spadesBroken;
    table.Hold({{}, c.held, {}, {}});
    table.LeadFrom(c.lead);
    table.PlayInOrder(c.before);
    return table.Computer().GenerateCardPlay(1);
}

TEST(ComputerFollows, WinsWhenItShouldAndOtherwisePlaysLow) {
    // The lead tells who holds the book, since seat 3 is the partner and seats 0 and 2 are the
    // opponents. With lead 2 and hearts 5, ace, 3 down, the ace is the partner's, so seat 1 keeps
    // its king and plays the 4. With queen, 3, 5 down, the queen is an opponent's and the king is
    // enough to beat it.
    const PlayCase cases[] = {
        {"a single card is played at once", 0, {H(9)}, {C(3)}, C(3)},
        {"second on a heart lead beats the queen high",
         0,
         {H(kQueen)},
         {H(kAce), H(kKing), H(4), C(3)},
         H(kAce)},
        {"last on a heart lead beats the queen just enough",
         2,
         {H(kQueen), H(3), H(5)},
         {H(kAce), H(kKing), H(4), C(3)},
         H(kKing)},
        {"last behind a winning partner plays its lowest of the suit",
         2,
         {H(5), H(kAce), H(3)},
         {H(kKing), H(4), C(3)},
         H(4)},
        {"last behind a winning partner, void, discards from its longest side suit",
         2,
         {H(5), H(kAce), H(3)},
         {S(3), C(kKing), C(4), D(9)},
         C(4)},
        {"last behind a winning partner trumps only with no side card",
         2,
         {H(5), H(kAce), H(3)},
         {S(kKing), S(3), kLowJoker},
         S(3)},
        {"third behind a partner's high joker while a wild card is out plays low",
         3,
         {kHighJoker, S(4)},
         {S(kAce), S(5), kLowJoker},
         S(5)},
        {"void behind an opponent's side card ruffs with its lowest spade",
         0,
         {H(9)},
         {S(4), S(3), kLowDeuce, C(3)},
         S(3)},
        {"with no spade it ruffs with its lowest wild card",
         0,
         {H(9)},
         {kLowJoker, kLowDeuce, C(3)},
         kLowDeuce},
        {"over an opponent's queen of spades ruff",
         3,
         {H(9), S(kQueen)},
         {S(kAce), S(kKing), S(3), C(3)},
         S(kKing)},
        {"with no higher spade it overruffs with its lowest wild card",
         3,
         {H(9), S(kQueen)},
         {kLowJoker, kHighDeuce, S(3), C(3)},
         kHighDeuce},
        {"second on a spade lead plays its highest wild card",
         0,
         {S(9)},
         {kLowJoker, kLowDeuce, S(kAce), S(3)},
         kLowJoker},
        {"without wild cards its highest spade when that beats the lead",
         0,
         {S(9)},
         {S(kAce), S(3), H(3)},
         S(kAce)},
        {"and its lowest spade when it does not", 0, {S(kQueen)}, {S(10), S(3), H(3)}, S(3)},
    };
    for (const PlayCase& c : cases) {
        EXPECT_EQ(CardFor(c), c.expected) << c.name;
    }
}

TEST(ComputerLeads, FollowsItsOrderedRules) {
    // The rules are tried in order, so each hand lacks what the earlier ones look for: the second
    // has no side ace, the third no ace or king, the fourth no diamond either. A card added to a
    // hand can make an earlier rule answer.
    const PlayCase cases[] = {
        {"a side ace, hearts then clubs then diamonds",
         1,
         {},
         {S(3), C(kAce), C(4), D(kAce), D(5), H(9)},
         C(kAce)},
        {"under a guarded king", 1, {}, {S(3), H(kKing), H(5), H(3), C(9), C(8)}, H(3)},
        {"otherwise the end of its first run of diamonds",
         1,
         {},
         {H(4), H(3), C(6), C(5), D(10), D(7), D(3)},
         D(3)},
        {"otherwise the least valuable side suit", 1, {}, {H(4), H(3), C(kJack), C(5)}, H(3)},
    };
    for (const PlayCase& c : cases) {
        EXPECT_EQ(CardFor(c), c.expected) << c.name;
    }
}

TEST(ComputerLeads, ABlindPartnershipAttacksOnceSpadesAreBroken) {
    struct Case {
        std::string name;
        std::vector<int> played;
        std::vector<int> held;
        int expected;
    };
    // A side card is led as a winner only once everything above it is gone: with the ace of hearts
    // played, the king goes out, but with the ace still out the king stays and the lone four of
    // clubs is led.
    const Case cases[] = {
        {"the high joker while it is out", {}, {kHighJoker, S(3), H(4)}, kHighJoker},
        {"the low joker once the high one is gone", {kHighJoker}, {kLowJoker, S(3), H(4)}, kLowJoker},
        {"the highest unplayed side card",
         {kHighJoker, H(kAce)},
         {kLowDeuce, S(3), H(kKing), C(kQueen)},
         H(kKing)},
        {"equal ranks go to the shorter suit",
         {kHighJoker, H(kAce), C(kAce)},
         {kLowDeuce, H(kKing), H(5), C(kKing)},
         C(kKing)},
        {"else the lowest of its shortest side suit", {kHighJoker}, {kLowDeuce, H(kKing), H(5), C(4)}, C(4)},
        {"else the last card of its hand", {kHighJoker}, {kLowDeuce, S(kAce), S(5)}, S(5)},
    };
    for (const Case& c : cases) {
        TableFixture table;
        table.AllSeatsComputer();
        table.game.spadesBroken = true;
        // Dealing sorts the hand, and the last case relies on that order, because it expects the
        // hand's last card.
        table.Hold({{}, c.held, {}, {}});
        table.LeadFrom(1);
        table.game.AddBidForPlayer(1, 3, true, 0);
        table.game.AddBidForPlayer(3, 3, true, 0);
        // The cards already gone are written straight into the record, so the current book stays
        // empty and seat 1 still has the lead.
        table.game.PlayedCards = c.played;
        EXPECT_EQ(table.Computer().GenerateCardPlay(1), c.expected) << c.name;
    }
}

TEST(ComputerLeads, ASideThatHasItsBidSandbagsUnlessTheOpponentsCanStillBeSet) {
    // Seats 1 and 3 bid 1 each and seat 1 takes two books, so their side has its bid in every
    // case. The opponents' numbers decide the rest: 11 bid with none taken needs all of the 13 - 2
    // = 11 books left, so one more book sets them, while 5 bid with 1 taken needs only four of
    // ten.
    struct Case {
        int opponentsBid;
        int opponentsTaken;
        int expected;
    };
    // Without sandbagging the seat leads under its queen of hearts; sandbagging it leads the side card
    // most likely to lose, its singleton king of diamonds.
    const Case cases[] = {{3, 3, D(kKing)}, {5, 1, D(kKing)}, {11, 0, H(3)}};
    for (const Case& c : cases) {
        TableFixture table;
        table.AllSeatsComputer();
        table.Hold({{}, {S(5), D(kKing), C(4), H(kQueen), H(4), H(3)}, {}, {}});
        table.LeadFrom(1);
        table.game.AddBidForPlayer(1, 1, false, 0);
        table.game.AddBidForPlayer(3, 1, false, 0);
        table.game.AddBidForPlayer(0, c.opponentsBid, false, 0);
        // Hands the computer player a finished book without touching the game's own current book.
        // All four cards are spades, which count neither as free nor as lost, so only the number
        // of books taken changes.
        const auto wonBy = [&](int seat) {
            PlayBook book(seat);
            for (int i = 0; i < 4; ++i) {
                book.AddPlay({S(3 + i), false, (seat + i) % 4});
            }
            book.SetWinner(seat);
            table.Computer().EvaluateBookForAI(book);
        };
        wonBy(1);
        wonBy(1);
        for (int i = 0; i < c.opponentsTaken; ++i) {
            wonBy(0);
        }
        EXPECT_EQ(table.Computer().GenerateCardPlay(1), c.expected)
            << "opponents bid " << c.opponentsBid << " with " << c.opponentsTaken << " taken";
    }
}

}  // namespace
}  // namespace spades
