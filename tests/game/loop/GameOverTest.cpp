/*
 * Checks how a game ends and what follows from it: the title and phrase shown, coins, the win
 * streak, and endings forced on online games by silence or disconnection. Offline endings are
 * steered by the game's test switches after Begin, so one hand is enough. The online tests wait
 * until seat 1 is to bid, then send its message, let its clock run out, or change its time-out
 * count. WinStreak and its owner flag are static, so the tests that read them set both before each
 * game.
 */
#include "data/DataFetcher.h"
#include "game/loop/GameScreen.h"
#include "support/FakeHttpClient.h"

namespace spades::testing {
namespace {

using GameOver = GameScreenTest;

struct Ending {
    bool localTeamReaches;  // the test switch that sets the local team's score to the target
    int difference;         // how far the other side ends behind the one that reaches it
    const char* title;
    const char* phrase;  // the line under the title, by how far apart the scores ended
    // Above zero also stands for a win in the checks on the win flag and the streak, so a tie is
    // treated like a loss there.
    int coins;
};

TEST_F(GameOver, TheFirstHandsResultDecidesTitlePhraseCoinsAndStreak) {
    const Ending endings[] = {
        {true, 50, "YOU WIN!", "Close one.", 200},
        {false, 50, "YOU LOSE!", "So close.", 0},
        {true, 0, "TIE!", "", 0},
    };
    const auto phrases = engine::Scene::Create<DataFetcher>(
        nullptr,
        std::make_unique<spadestest::FakeHttpClient>(std::make_shared<spadestest::FakeHttpClient::Server>()),
        "", "", BuildPlatform::Android);
    // A single phrase in each list leaves nothing to chance, so the popup's message can be
    // compared exactly.
    phrases->WinCloseMessages = {"Close one."};
    phrases->LossCloseMessages = {"So close."};
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.title);
        journal = {};
        // Starting from two wins of our own tells the outcomes apart: a win makes it 3 and keeps
        // it ours, while a loss or a tie makes it 1 and hands it to the other side.
        GameSimulation::WinStreak = 2;
        GameSimulation::WinStreakUsORThem = true;
        Begin(11);
        // A reaching side with a difference of 0 leaves both teams level, which is how the third
        // row gets its tie.
        game->autoWin = ending.localTeamReaches;
        game->autoLose = !ending.localTeamReaches;
        game->loserDifferenceScore = ending.difference;
        RunToGameOver();
        // The switches must end the game on the first hand; a second one would mean they were not
        // applied.
        EXPECT_EQ(game->HandsPlayed(), 1);
        EXPECT_EQ(journal.CountTitled(ending.title), 1);
        const auto result = std::ranges::find_if(
            journal.popups,
            [&ending](const TableScene::PopupRequest& shown) { return shown.title == ending.title; });
        ASSERT_NE(result, journal.popups.end());
        EXPECT_EQ(result->message, ending.phrase);
        EXPECT_EQ(journal.results.back().coinsEarned, ending.coins);
        EXPECT_EQ(game->playerWin, ending.coins > 0);
        // A win adds to the local team's streak; a loss or a tie starts the other side's.
        EXPECT_EQ(GameSimulation::WinStreak, ending.coins > 0 ? 3 : 1);
        EXPECT_EQ(GameSimulation::WinStreakUsORThem, ending.coins > 0);
        table->AnswerPrompt(false);
        EXPECT_TRUE(journal.leftTable);
        engine::Scene::Destroy(*game);
        Step();
    }
}

TEST_F(GameOver, AForcedEndDoesNothingInAGameAlone) {
    Begin(12);
    Run(10);
    game->ForceGameOver(true, "unused");
    EXPECT_FALSE(game->isGameOver) << "a game alone can't be ended by force";
}

// The marks of a streak are worn online only, by the partnership that holds it, from the game's start.
TEST_F(GameOver, AWinStreakIsMarkedBesideItsHoldersScoreAtTheStartOfAnOnlineGame) {
    struct Case {
        bool online;
        int streak;
        bool ours;
        // Pairs of whose streak it is, true for the local team, and its length. An empty list
        // means that no mark may be shown.
        std::vector<std::pair<bool, int>> shown;
    };
    const Case cases[] = {
        {false, 2, true, {}},
        {true, 0, true, {}},
        {true, 2, false, {{false, 2}}},
        {true, 1, true, {{true, 1}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(::testing::Message() << "online " << each.online << ", streak " << each.streak);
        journal = {};
        // Set before Begin, because the mark is shown as the game starts and only one second is
        // run afterwards.
        GameSimulation::WinStreak = each.streak;
        GameSimulation::WinStreakUsORThem = each.ours;
        Begin(15, each.online);
        Run(1);
        EXPECT_EQ(journal.streaks, each.shown);
        engine::Scene::Destroy(*game);
        Step();
    }
}

using OnlineTurns = GameScreenTest;

TEST_F(OnlineTurns, ARemoteBidThatArrivesInTimeIsRecordedAndShown) {
    Begin(13, true);
    RunUntil([this] { return GameController::Instance()->PlayerIndex == 1 && game->GetCurrentHand(); });
    Run(2);
    // Starts at 2 so that the 0 checked at the end proves a move in time wipes earlier time-outs.
    game->players[1].TimedOutCounter = 2;
    // The number before the dot is the bid and the one after it the possibles, so this reads as 4
    // and 1.
    game->ReceiveMoveText(1, "BID4.1");
    Step();
    const auto& bids = game->GetCurrentHand()->Bids;
    const auto bid = std::ranges::find_if(bids, [](const Bid& b) { return b.player == 1; });
    ASSERT_NE(bid, bids.end());
    EXPECT_EQ(bid->bid, 4);
    EXPECT_EQ(bid->possibles, 1);
    EXPECT_EQ(game->players[1].TimedOutCounter, 0);
}

TEST_F(OnlineTurns, ASilentSeatIsTimedOutAndTakenOverByTheComputer) {
    Begin(13, true);
    RunUntil([this] { return GameController::Instance()->PlayerIndex == 1 && game->GetCurrentHand(); });
    // Running out of time only counts against the seat at first. Its bid is still absent until
    // PerformTimeOutAction is called below, after which the turn passes to seat 2.
    Run(GameSimulation::MaxBettingTime + 2);
    EXPECT_EQ(game->players[1].TimedOutCounter, 1);
    EXPECT_TRUE(
        std::ranges::none_of(game->GetCurrentHand()->Bids, [](const Bid& b) { return b.player == 1; }));
    GameController::Instance()->PerformTimeOutAction();
    Step();
    EXPECT_TRUE(
        std::ranges::any_of(game->GetCurrentHand()->Bids, [](const Bid& b) { return b.player == 1; }));
    EXPECT_EQ(GameController::Instance()->PlayerIndex, 2);
}

TEST_F(OnlineTurns, ThreeTimeOutsOfAnOpponentWinTheGameAndLeave) {
    Begin(13, true);
    RunUntil([this] { return GameController::Instance()->PlayerIndex == 1 && game->GetCurrentHand(); });
    // With two time-outs already recorded, the next is the third and ends the game in the local
    // team's favour.
    game->players[1].TimedOutCounter = 2;
    Run(GameSimulation::MaxBettingTime + 2);
    EXPECT_TRUE(game->isGameOver);
    EXPECT_EQ(journal.CountTitled("YOU WIN!"), 1);
    EXPECT_TRUE(journal.turnControlsClosed);
    table->AnswerPrompt(true);
    EXPECT_TRUE(journal.leftTable);
    // A second forced end, this time as a loss, must leave the finished game alone and show no
    // other title.
    game->ForceGameOver(false, "again");
    EXPECT_EQ(journal.CountTitled("YOU LOSE!"), 0);
}

TEST_F(OnlineTurns, AResumeAfterTheFreezeWaitLosesTheGame) {
    Begin(13, true);
    Run(5);
    // Stands in for the moment the app was paused. Frames then run one second past the allowed
    // wait before the resume is signalled, and the loss comes from that resume.
    game->pauseStartTime = engine::Time::Real();
    Run(GameSimulation::MultiplayerFreezeWaitTime + 1);
    engine::Scene::Pause(false);
    ASSERT_TRUE(game->isGameOver);
    const auto lost =
        std::ranges::find_if(journal.popups, [](const auto& p) { return p.title == "YOU LOSE!"; });
    ASSERT_NE(lost, journal.popups.end());
    EXPECT_EQ(lost->message, "You were disconnected from the game.");
}

}  // namespace
}  // namespace spades::testing
