/*
 * Plays six-hand runs of spades with the computer choosing the cards, and stops at the first card
 * the rules engine refuses. One helper drives the engine directly through deal, bids, thirteen
 * books and scoring. It also does the bookkeeping between engine calls, so their order matters:
 * each book's leader comes from the book before. The test at the end repeats the helper over ten
 * hand orders, six rule sets and twelve seeds, which makes 720 runs.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "game/TableFixture.h"
#include "game/rules/PseudoRandom.h"

namespace spades {
namespace {

using namespace spades::testing;

struct Spread {
    bool spadesLead;
    bool diamondDueceHigh;
    bool firstHandOpen;
    int blindTotal;  // bid by a side whenever the rules let it
    bool seatZeroIsAPerson;
};

// Plays whole hands and holds every card the computer chooses to the rules: a computer seat's card
// is one the rules accept and never reneges; a card chosen for a person whose time ran out is held
// and follows suit.
void PlayHandsChecking(const Spread& spread, int handOrder, int seed) {
    TableFixture table(true, 500, spread.spadesLead);
    table.rules.DiamondDueceHigh = spread.diamondDueceHigh;
    table.rules.FirstHandOpen = spread.firstHandOpen;
    table.rules.Blind = true;
    table.handOrder = handOrder;
    table.game.GetPlayers()[0].IsAI = !spread.seatZeroIsAPerson;
    table.game.playHands.clear();
    // Seeded before the first deal, so the seed and hand order named in a failure message can be
    // used to repeat the run.
    PseudoRandom::SetSeed(seed);
    RulesEngine& game = table.game;
    for (int handNumber = 0; handNumber < 6; ++handNumber) {
        const int dealer = handNumber % 4;
        game.StartNewHand(dealer);
        // A deal that leaves a seat without spades is dealt again inside the same hand, with the
        // same dealer.
        do {
            game.DealCards(dealer);
        } while (game.GetPlayerWithNoSpades() != RulesEngine::kNoSeat);
        const int blindTeam = game.GetLosingTeamToBlindBid();
        if (spread.blindTotal != 0 && blindTeam != RulesEngine::kNoTeam) {
            // The first member takes the odd one: a total of 7 is bid as 4 and 3, and 5 as 3 and
            // 2.
            game.AddBidForPlayer(game.teams[blindTeam].Members[0], (spread.blindTotal + 1) / 2, true, 0);
            game.AddBidForPlayer(game.teams[blindTeam].Members[1], spread.blindTotal / 2, true, 0);
        }
        if (!(spread.firstHandOpen && handNumber == 0)) {
            for (int i = 1; i <= 4; ++i) {
                const int seat = (dealer + i) % 4;
                const auto& bids = game.GetCurrentHand()->Bids;
                // A seat that has already bid blind is passed over, so it doesn't bid twice in one
                // hand.
                if (std::ranges::none_of(bids, [seat](const Bid& bid) { return bid.player == seat; })) {
                    const BidChoice choice =
                        game.Computer()->GenerateBidForHand(seat, *game.GetCurrentHand());
                    ASSERT_GE(choice.bid, 0);
                    ASSERT_LE(choice.bid, 13);
                    game.AddBidForPlayer(seat, choice.bid, false, choice.possibles);
                }
            }
        }
        for (int bookNumber = 0; bookNumber < 13; ++bookNumber) {
            const int lead = game.GetCurrentBook()->Lead;
            for (int i = 0; i < 4; ++i) {
                const int seat = (lead + i) % 4;
                const std::string where = "seed " + std::to_string(seed) + " hand order " +
                                          std::to_string(handOrder) + " hand " + std::to_string(handNumber) +
                                          " book " + std::to_string(bookNumber) + " seat " +
                                          std::to_string(seat);
                const int card = game.Computer()->GenerateCardPlay(seat);
                // Asked before DoPlayCard, so the card is judged against the table the computer
                // saw when it chose.
                ASSERT_EQ(game.IsCardValidToPlay(seat, card, true), PLAY_SUCCESS)
                    << where << " card " << card;
                // With seatZeroIsAPerson set, seat 0 has IsAI false and its card has only the
                // check above to pass.
                if (game.GetPlayers()[seat].IsAI) {
                    ASSERT_FALSE(game.IsCardRenege(seat, card)) << where << " card " << card;
                }
                ASSERT_EQ(game.DoPlayCard(seat, card), PLAY_SUCCESS) << where;
                game.PlayedCards.push_back(card);
                if (game.PlayBreaksSpades(card)) {
                    game.spadesBroken = true;
                }
            }
            game.CompleteBook();
            // The leader is worked out while the finished book is still the current one;
            // StartNextBook then carries it into the next round of the loop.
            const int next = game.NextLeaderAfterBook();
            game.RuleBook().ScoreBook(*game.GetCurrentHand(), *game.GetCurrentBook());
            game.StartNextBook(next);
        }
        game.RuleBook().ScoreHand(*game.GetCurrentHand(), game.teams, game.GetPlayers(), handNumber == 0,
                                  true);
        game.PlayedCards.clear();
    }
}

TEST(ComputerPlaysByTheRules, OverEveryHandOrderAndASpreadOfRules) {
    const Spread spreads[] = {
        {false, false, false, 0, false}, {true, false, false, 0, false}, {false, true, true, 6, false},
        {true, true, false, 7, false},   {false, false, false, 5, true}, {true, false, true, 0, true},
    };
    for (int handOrder = 0; handOrder <= 9; ++handOrder) {
        for (const Spread& spread : spreads) {
            for (int seed = 1; seed <= 12; ++seed) {
                // The seeds fall on both sides of zero: 1 gives -32081, 5 gives -405 and 6 gives
                // 7514.
                PlayHandsChecking(spread, handOrder, seed * 7919 - 40000);
                // A failed ASSERT returns from the helper alone, so the loops have to be left
                // here.
                if (HasFatalFailure()) {
                    return;
                }
            }
        }
    }
}

}  // namespace
}  // namespace spades
