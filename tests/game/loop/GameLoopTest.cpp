/*
 * Runs whole games on a simulated clock and checks the flow of the loop: dealing, misdeals,
 * bidding, misbids, reneges, time-outs, pausing, leaving and the end. Each test sets house rules
 * and the local player's scripted answers first, then calls Begin with a seed and steps frames
 * until a condition holds. The results are read from the journal, which records what the table was
 * asked to show, and from the game's own state. Several seeds are picked for the hands they deal,
 * so a change to the shuffle or to the computer's choices can upset those tests.
 */
#include <numeric>
#include <set>

#include "game/loop/GameScreen.h"

namespace spades::testing {
namespace {

using Popup = TableScene::Popup;

using GameLoop = GameScreenTest;

TEST_F(GameLoop, PlaysAWholeGameToTheTargetWithEveryHandAddingUp) {
    Begin(7);
    RunToGameOver();
    ASSERT_FALSE(journal.results.empty());
    const TableScene::Results& last = journal.results.back();
    EXPECT_TRUE(last.isGameOver);
    EXPECT_TRUE(game->isGameOver);
    // 250 is the target score the fixture sets in its house rules.
    EXPECT_GE(std::max(game->teams[0].score, game->teams[1].score), 250);
    EXPECT_EQ(journal.CountTitled("PLAY AGAIN?"), 1);
    // Every hand's sheet starts from the total the one before it ended on, less any misbids between.
    for (std::size_t i = 1; i < journal.results.size(); ++i) {
        for (int team = 0; team < 2; ++team) {
            // One misbid between two sheets takes 25: a total of 120 followed by a sheet starting
            // at 95 gives a gap of -25. Two give -50. A positive gap, or one such as -10, means
            // points were lost or counted twice.
            const int gap = journal.results[i].hand.HandScores[team].lastHand -
                            journal.results[i - 1].hand.HandScores[team].GetTotalScore();
            EXPECT_TRUE(gap <= 0 && gap % 25 == 0)
                << "sheet " << i + 1 << ", team " << team << ", gap " << gap;
        }
    }
    for (int team = 0; team < 2; ++team) {
        EXPECT_EQ(last.hand.HandScores[team].GetTotalScore(), game->teams[team].score) << "team " << team;
    }
    const auto scored =
        std::ranges::count_if(game->playHands, [](const PlayHand& hand) { return hand.IsScoreCalculated; });
    // A scored hand is thirteen books of four cards. A hand thrown out as a misbid ends before any
    // card is played, so it adds neither plays nor a results sheet.
    EXPECT_EQ(journal.plays.size(), 52u * scored);
    EXPECT_EQ(journal.results.size(), static_cast<std::size_t>(scored));
    // Seat 0 deals the first hand and the deal moves one seat per hand, so after six hands the
    // dealer is 5 % 4, seat 1.
    EXPECT_EQ(GameController::DealerIndex, (game->HandsPlayed() - 1) % 4);
}

TEST_F(GameLoop, StartsWithSeatZeroDealingAndSeatOneLeading) {
    Begin(3);
    RunUntil([this] { return !journal.plays.empty(); });
    ASSERT_EQ(game->HandsPlayed(), 1);
    EXPECT_EQ(game->GetCurrentHand()->Dealer, 0);
    EXPECT_EQ(game->GetCurrentHand()->Books.front().Lead, 1);
    EXPECT_EQ(game->GetCurrentHand()->Books.front().Plays.front().player, 1);
}

TEST_F(GameLoop, NamesEverySeatsPlateTheLocalPlayersToo) {
    Begin(3);
    RunUntil([this] { return !journal.plays.empty(); });
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(journal.seatNames[seat], game->players[seat].Name) << "seat " << seat;
    }
    // Equal names would also pass if both were blank, so the local seat is checked for having one
    // at all.
    EXPECT_FALSE(journal.seatNames[0].empty());
}

TEST_F(GameLoop, RedealsAMisdealWithTheSameDealerAndNamesTheSeat) {
    Begin(112);
    RunUntil([this] { return !journal.plays.empty(); });
    const int misdeals = journal.CountTitled("MISDEAL");
    // Guards the premise: if the seed stops producing a misdeal, the counts below would hold
    // without testing anything, and the popup searched for would not exist.
    ASSERT_GT(misdeals, 0) << "seed 112";
    // With one misdeal there are two deals and one cleanup, yet still one hand played, because a
    // redeal doesn't start a new hand.
    EXPECT_EQ(journal.deals, misdeals + 1);
    EXPECT_EQ(journal.cleanups, misdeals);
    EXPECT_EQ(game->HandsPlayed(), 1);
    EXPECT_EQ(game->GetCurrentHand()->Dealer, 0);
    const auto misdeal =
        std::ranges::find_if(journal.popups, [](const auto& p) { return p.title == "MISDEAL"; });
    EXPECT_TRUE(misdeal->message.ends_with(" has no spades.")) << misdeal->message;
    EXPECT_EQ(game->GetPlayerWithNoSpades(), RulesEngine::kNoSeat);
}

TEST_F(GameLoop, AMisbidCostsBothTeamsAndPassesTheDeal) {
    // The player adjusts the partnership's bid, once it can, so that both bids make ten.
    std::array<int, 2> before{};
    int misbidHand = 0;
    // Acts once, in the first hand where it can. If the opponents bid 6, it answers 4 and the bids
    // make ten; if they bid 7, it would need 3, below the minimum of four it allows itself, so it
    // waits. It also waits when the team's bid is already that number, and the scores are noted
    // before the penalty falls.
    local.adjust = [&](int teamBid) -> std::optional<int> {
        const int them = game->GetCurrentHand()->GetBidForTeam(1).bid;
        if (misbidHand == 0 && 10 - them >= 4 && 10 - them != teamBid) {
            misbidHand = game->HandsPlayed();
            before = {game->teams[0].score, game->teams[1].score};
            return 10 - them;
        }
        return teamBid;
    };
    Begin(5);
    RunUntil([&] { return misbidHand > 0 && game->HandsPlayed() == misbidHand + 1; });
    // At least one, since an earlier hand may have been misbid without the player's help.
    EXPECT_GE(journal.CountTitled("MISBID!"), 1);
    EXPECT_EQ(game->teams[0].score, before[0] - 25);
    EXPECT_EQ(game->teams[1].score, before[1] - 25);
    // misbidHand counts from one and seats from zero, so the remainder is the seat after that
    // hand's dealer. A misbid in hand 2, dealt by seat 1, passes the deal to seat 2.
    EXPECT_EQ(game->GetCurrentHand()->Dealer, misbidHand % 4);
    EXPECT_FALSE(game->playHands[misbidHand - 1].IsScoreCalculated);
}

TEST_F(GameLoop, NoMisbidWhenDoubleSetIsOff) {
    rules.DoubleSetIndex = HouseRules::kDoubleSetOff;
    // Aims at ten again but never goes below four: against 6 it bids 4 for a total of ten, against
    // 8 it still bids 4 for twelve.
    local.adjust = [this](int) {
        return std::optional<int>(std::max(4, 10 - game->GetCurrentHand()->GetBidForTeam(1).bid));
    };
    Begin(5);
    RunUntil([this] { return game->HandsPlayed() == 2; });
    EXPECT_EQ(journal.CountTitled("MISBID!"), 0);
    EXPECT_TRUE(game->playHands.front().IsScoreCalculated);
}

TEST_F(GameLoop, TheLocalRenegeIsAnnouncedAndReviewed) {
    // The player never follows suit when a side suit is led and it holds something else.
    local.card = [this](const std::vector<int>& held) -> std::optional<int> {
        const PlayBook& book = *game->GetCurrentBook();
        if (!book.Plays.empty()) {
            const int led = RuleSuit(book.Plays.front().cardPlayed);
            for (const int card : held) {
                // Picks a card off the led suit only while the hand still holds that suit, which
                // is what makes it a renege and not a legal discard. When leading, or with no such
                // card, the first card held is played.
                if (RuleSuit(card) != led && game->PlayerHasSuit(0, led)) {
                    return card;
                }
            }
        }
        return held.front();
    };
    Begin(9);
    RunUntil([this] { return journal.renegReviews > 0; });
    EXPECT_TRUE(journal.Shown(Popup::Reneg));
    EXPECT_TRUE(game->GetCurrentHand()->HasTeamRenegged(0));
}

TEST_F(GameLoop, OpenFirstHandHasNoBiddingAndTheSecondHandDoes) {
    rules.FirstHandOpen = true;
    Begin(4);
    // The hand count reaches 2 before the second hand is bid. Waiting for more than 52 plays makes
    // sure its bidding is over and its first card is down.
    RunUntil(
        [this] { return game->HandsPlayed() == 2 && !journal.plays.empty() && journal.plays.size() > 52; });
    EXPECT_EQ(journal.CountTitled("OPEN BID"), 1);
    EXPECT_TRUE(game->playHands.front().Bids.empty());
    EXPECT_EQ(journal.bidDialogs, 1);
}

TEST_F(GameLoop, FirstHandBoardEndsTheGameWhenATeamIsUnderForty) {
    rules.FirstHandOpen = true;
    rules.FirstHandBoard = true;
    std::set<bool> outcomes;
    for (const int seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        journal = {};
        Begin(seed);
        RunUntil([this] { return table->PromptOpen() || game->HandsPlayed() == 2; });
        // The lower of the two scores decides, so a first hand of 38 against 70 ends the game,
        // while 45 against 60 lets it go on.
        const bool underForty = std::min(game->playHands.front().HandScores[0].GetTotalScore(),
                                         game->playHands.front().HandScores[1].GetTotalScore()) < 40;
        outcomes.insert(underForty);
        EXPECT_EQ(table->PromptOpen(), underForty);
        EXPECT_EQ(journal.Shown(Popup::HandOver), !underForty);
        engine::Scene::Destroy(*game);
        Step();
    }
    // Without a seed of each kind, half of the checks above would never be exercised.
    EXPECT_EQ(outcomes.size(), 2u) << "the seeds should both end a game and let one go on";
}

TEST_F(GameLoop, ATurnThatRunsOutPlaysForThePlayer) {
    rules.Timer = true;
    // An empty answer stands for a player who does nothing, so the turn can end only by its clock.
    local.bid = [](int, int) { return std::nullopt; };
    local.card = [](const std::vector<int>&) { return std::nullopt; };
    Begin(6);
    RunUntil([this] { return journal.CountTitled("TIME'S UP!") > 0; });
    RunUntil([this] { return game->GetCurrentBook() && game->GetCurrentHand()->Books.size() > 1; });
    const Bid bid =
        *std::ranges::find_if(game->GetCurrentHand()->Bids, [](const Bid& b) { return b.player == 0; });
    EXPECT_EQ(bid.possibles, 0);
    EXPECT_EQ(game->GetCurrentHand()->Books.front().Plays.size(), 4u);
}

TEST_F(GameLoop, ThePowerClockEndsTheGameWithTheScoresBeforeTheRunningHand) {
    rules.PowerClock = true;
    Begin(8);
    // The limit is well past the ten minutes on the clock, so the game has to end by time within
    // it.
    RunToGameOver(2000);
    ASSERT_FALSE(journal.targets.empty());
    EXPECT_EQ(journal.targets.front(), "10:00");
    EXPECT_EQ(journal.targets.back(), "00:00");
    EXPECT_TRUE(journal.turnControlsClosed);
    const PlayHand& cut = game->playHands.back();
    EXPECT_TRUE(cut.IsScoreCalculated);
    // The hand cut short is closed with nothing scored, and the team keeps the total it had when
    // that hand began.
    EXPECT_EQ(cut.HandScores[0].score, 0);
    EXPECT_EQ(game->teams[0].score, cut.HandScores[0].lastHand);
}

TEST_F(GameLoop, PausingFreezesTheTurnAndTheClock) {
    rules.PowerClock = true;
    Begin(8);
    RunUntil([this] { return journal.plays.size() >= 2; });
    game->PauseButtonPressed();
    // Taken after the pause, so a card already played doesn't count against it. Sixty more seconds
    // of frames must then leave both the plays and the clock as they were.
    const std::size_t plays = journal.plays.size();
    const std::string clock = journal.targets.back();
    Run(60);
    EXPECT_EQ(journal.pauseMenus, 1);
    EXPECT_EQ(journal.plays.size(), plays);
    EXPECT_EQ(journal.targets.back(), clock);
}

TEST_F(GameLoop, LeavingMidHandStopsTheGameAndClosesTheTable) {
    Begin(2);
    RunUntil([this] { return journal.plays.size() >= 6; });
    // Time is stopped first to show that leaving sets the scale back to 1; a scale left at 0 would
    // freeze whatever comes after the table.
    engine::Time::SetScale(0);
    game->ExitButtonPressed();
    const std::size_t plays = journal.plays.size();
    Run(30);
    EXPECT_TRUE(journal.leftTable);
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_EQ(journal.plays.size(), plays);
}

TEST_F(GameLoop, PlayAgainHandsTheRuleBookOn) {
    rules.FirstHandOpen = true;
    rules.FirstHandBoard = true;
    Begin(4);
    RunToGameOver();
    table->AnswerPrompt(true);
    EXPECT_TRUE(journal.playedAgain);
}

TEST_F(GameLoop, TheLoopStartsOnceHoweverOftenTheScreenIsShown) {
    Begin(3);
    // Begin has already started the game. It is started again before the first frame and once more
    // after a card is down. The single deal expected also relies on seed 3 dealing no misdeal.
    game->StartGame();
    RunUntil([this] { return !journal.plays.empty(); });
    game->StartGame();
    Run(5);
    EXPECT_EQ(journal.deals, 1);
}

}  // namespace
}  // namespace spades::testing

namespace spades::testing {
namespace {

TEST_F(GameLoop, AGameRunsToItsEndWhenThePlayerNeverAnswers) {
    // The timer is what moves the game on here, as none of the hooks gives an answer. Each silent
    // turn uses up its time, hence a limit three times the usual one.
    rules.Timer = true;
    local.bid = [](int, int) { return std::nullopt; };
    local.adjust = [](int) { return std::nullopt; };
    local.card = [](const std::vector<int>&) { return std::nullopt; };
    local.reviewReneges = false;
    Begin(14);
    RunToGameOver(60000);
    EXPECT_TRUE(journal.results.back().isGameOver);
}

}  // namespace
}  // namespace spades::testing
