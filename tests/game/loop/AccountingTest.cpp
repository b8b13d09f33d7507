// What a game leaves on the player's account: the goals earned at the table, completed and announced at
// its end, and a location game's win, loss or abandonment, all in the save when the game is over.

#include "data/AppPrefs.h"
#include "data/LocalDataManager.h"
#include "data/LogLines.h"
#include "data/TempFolder.h"
#include "economy/CoinManager.h"
#include "economy/GoalHandler.h"
#include "economy/LocationHandler.h"
#include "economy/PurchaseHandler.h"
#include "economy/TableManager.h"
#include "game/loop/GameScreen.h"
#include "platform/Reachability.h"
#include "services/PlayerDataController.h"
#include "services/ProfileHandler.h"
#include "support/FakeHttpClient.h"
#include "ui/OfflineManager.h"

namespace spades::testing {
namespace {

// Seed 1 deals the local seat both jokers in the first hand.
constexpr int kJokersSeed = 1;
// The save files this location under "L1", the key SavedProgress looks up.
constexpr int kLocation = 1;
// Goes into loserDifferenceScore, so the forced endings finish 50 points apart and are not ties.
constexpr int kMargin = 50;
// Has to equal the table's Name in the catalogue XML below, because the location names its gift by
// title.
constexpr auto kGiftTitle = "Desert Rose";

class Network : public platform::Reachability {
public:
    // Static because the object itself is moved into the OfflineManager; a test can still cut the
    // network after that.
    static inline bool up = true;
    bool IsReachable() const override { return up; }
    void SetOverride(std::optional<bool>) override {}
};

// The game's services around the table, over a save folder of the test's own.
class Accounting : public GameScreenTest {
protected:
    // Builds the services before any game exists and runs one frame, so they are in the scene by
    // the time a test calls Begin. Both HTTP clients share one fake server.
    Accounting() {
        engine::Scene::Create<OfflineManager>(nullptr, std::make_unique<Network>());
        goals = engine::Scene::Create<GoalHandler>(nullptr);
        engine::Scene::Create<CoinManager>(nullptr);
        engine::Scene::Create<PurchaseHandler>(nullptr);
        const auto http = std::make_shared<spadestest::FakeHttpClient::Server>();
        catalogue = engine::Scene::Create<TableManager>(
            nullptr, std::make_unique<spadestest::FakeHttpClient>(http), "", BuildPlatform::Android);
        locations = engine::Scene::Create<LocationHandler>(
            nullptr, std::make_unique<spadestest::FakeHttpClient>(http), "", &prefs);
        engine::Scene::Create<ProfileHandler>(nullptr, prefs);
        engine::Scene::Create<PlayerDataController>(nullptr, PlayerDataController::Notice{},
                                                    PlayerDataController::Question{});
        Step();
    }
    // These statics outlive the fixture. Left as they are, an offline network or a location game
    // in progress would carry over into the next test.
    ~Accounting() override {
        Network::up = true;
        LocationHandler::IsPlayingLocation = false;
        LocationHandler::LocationInProgress = LocationHandler::kNoLocation;
    }

    // A location game paid for, two wins from its gift table.
    void PayForLocationGame(int winsSoFar) {
        catalogue->LoadData(
            R"(<Valkrin><StoreTableList><Table><Filename>Table12</Filename><Name>Desert Rose</Name>
               <Coins>100</Coins></Table></StoreTableList></Valkrin>)");
        // Two wins finish the location. With winsSoFar at 1 the next win pays the prize and the
        // gift table; with 0 it would not be enough.
        locations->locations = {LocationInfo{
            .id = kLocation, .coinPrize = 300, .giftPrizeName = kGiftTitle, .wins = 2, .penalty = -1}};
        locations->locationData[kLocation] = LocationData{.wins = winsSoFar};
        // Marks the game as already paid for without touching the coins, so a balance checked
        // afterwards holds only what the game itself added.
        LocationHandler::IsPlayingLocation = true;
        LocationHandler::LocationId = kLocation;
        LocationHandler::LocationInProgress = kLocation;
    }

    // What the next run finds in the save folder.
    LocationData SavedProgress() {
        // A second AppPrefs on the same folder reads what was written to disk, so progress held
        // only in the live object's memory would not pass. Absent keys fall back to empty JSON
        // instead of failing the parse.
        AppPrefs reopened(folder.Path(), log.Sink());
        const auto saved =
            nlohmann::ordered_json::parse(reopened.GetString(ProfileHandler::kLocationKey, "{}"));
        return LocationData::FromDictionary(
            saved.value("Locations", nlohmann::ordered_json::object()).value("L1", nlohmann::ordered_json()));
    }

    // Declaration order matters: prefs needs the folder and the log, and save needs prefs. The
    // scene, whose services were given prefs, is cleared in TearDown, before these members are
    // destroyed.
    TempFolder folder;
    LogLines log;
    AppPrefs prefs{folder.Path(), log.Sink()};
    LocalDataManager save{prefs, log.Sink()};
    engine::Ref<GoalHandler> goals;
    engine::Ref<TableManager> catalogue;
    engine::Ref<LocationHandler> locations;
};

TEST_F(Accounting, GoalsEarnedAtTheTableAreCompletedAnnouncedAndSavedWhetherTheGameIsWonOrLost) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        journal = {};
        // Both passes use the same GoalHandler, so its data is set again before each game. The
        // second pass expects the jokers goal to be announced anew.
        goals->SetGoalsData(nullptr);
        goals->HasInstructionPassed = true;
        Begin(kJokersSeed);
        // The switches belong to the game object, which exists only after Begin. They are set
        // before the frames that play the first hand.
        game->autoWin = won;
        game->autoLose = !won;
        game->loserDifferenceScore = kMargin;
        RunToGameOver();
        const GoalInfo& jokers = goals->GetSeason().Goals[GoalHandler::Jokers];
        EXPECT_TRUE(jokers.IsCompleted);
        EXPECT_TRUE(goals->IsGoalCompleted(jokers));
        const auto earned = goals->GetUnderCompletionGoals();
        int announced = 0;
        for (const auto& popup : journal.popups) {
            // The comparison adds 1 for a match and 0 otherwise. Kind and message must both match,
            // so other popups are left out of the count.
            announced += popup.kind == TableScene::Popup::SeasonGoal && popup.message == "Goal Earned!";
        }
        EXPECT_EQ(announced, static_cast<int>(earned.size())) << "each earned goal once";
        EXPECT_EQ(journal.CountTitled(jokers.Title), 1);

        // Read through a fresh AppPrefs, so the check is on the file and not on what the running
        // game remembers.
        AppPrefs reopened(folder.Path(), log.Sink());
        const auto saved = nlohmann::ordered_json::parse(reopened.GetString(ProfileHandler::kGoalsKey, "{}"));
        EXPECT_EQ(saved["Goals"]["S0"]["C"][GoalHandler::Jokers], "1") << "the completed goal is in the save";
        engine::Scene::Destroy(*game);
        Step();
    }
}

TEST_F(Accounting, ALocationGameIsPaidOrChargedOnceAndTheSaveHasItsProgress) {
    struct Case {
        const char* what;
        bool finish;  // play to the end; else leave after a few seconds
        bool won;
        LocationData progress;
        int coins;
        bool unlocked;
    };
    // Each case starts from one win of the two needed. The winning case earns 200 for the game
    // plus the location's prize of 300, and its win count returns to 0 as finished goes to 1.
    // Leaving the table is expected to cost the same as losing.
    const Case cases[] = {
        {"a win that finishes the location",
         true,
         true,
         {.wins = 0, .finished = 1, .totalWins = 1},
         200 + 300,
         true},
        {"a loss", true, false, {.wins = 0, .totalLoses = 1}, 0, false},
        {"a game left at the table", false, false, {.wins = 0, .totalLoses = 1}, 0, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        journal = {};
        // The passes share one save, so coins and acquired tables are cleared each time; otherwise
        // the 500 coins and the table won in the first case would show up in the loss cases.
        save.SetCoins(0);
        save.SavedPlayer.acquiredTables.reset();
        PayForLocationGame(1);
        Begin(kJokersSeed);
        if (each.finish) {
            game->autoWin = each.won;
            game->autoLose = !each.won;
            game->loserDifferenceScore = kMargin;
            RunToGameOver();
        } else {
            // Five seconds is enough to be in the game but far from its end, so the exit is an
            // abandonment and there is no prompt to answer later.
            Run(5);
            game->ExitButtonPressed();
        }
        EXPECT_EQ(LocationHandler::LocationInProgress, LocationHandler::kNoLocation);
        EXPECT_EQ(locations->GetLocationIdData(kLocation), each.progress);
        // The same progress is compared twice, in the handler's memory just above and here as read
        // back from the save.
        EXPECT_EQ(SavedProgress(), each.progress);
        EXPECT_EQ(save.Coins(), each.coins);
        EXPECT_EQ(journal.CountTitled("Table Unlocked!"), each.unlocked ? 1 : 0);
        EXPECT_EQ(save.SavedPlayer.acquiredTables.has_value() && !save.SavedPlayer.acquiredTables->empty(),
                  each.unlocked);
        // Another location game is paid for at its location: the prompt's yes leaves the table too, and
        // charges nothing more.
        if (each.finish) {
            // Only a finished game has put up the prompt. In the other case ExitButtonPressed has
            // already left the table.
            table->AnswerPrompt(true);
        }
        EXPECT_TRUE(journal.leftTable);
        EXPECT_FALSE(journal.playedAgain);
        EXPECT_EQ(locations->GetLocationIdData(kLocation), each.progress);
        engine::Scene::Destroy(*game);
        Step();
    }
}

// Playing a location again leaves the table for its card, which takes the fee and marks the game again;
// a plain game is dealt again at once.
TEST_F(Accounting, PlayingALocationAgainGoesBackToItsCardAndAPlainGameDealsAgain) {
    // The location game goes first because it sets IsPlayingLocation. The flag is cleared at the
    // end of the pass, which makes the second game a plain one.
    for (const bool atLocation : {true, false}) {
        SCOPED_TRACE(atLocation ? "a location game" : "a plain game");
        journal = {};
        if (atLocation) {
            PayForLocationGame(0);
        }
        Begin(kJokersSeed);
        game->autoLose = true;
        game->loserDifferenceScore = kMargin;
        RunToGameOver();
        table->AnswerPrompt(true);
        // The two results exclude each other: the same yes at the prompt either deals again or
        // leaves.
        EXPECT_EQ(journal.playedAgain, !atLocation);
        EXPECT_EQ(journal.leftTable, atLocation);
        engine::Scene::Destroy(*game);
        Step();
        LocationHandler::IsPlayingLocation = false;
    }
}

TEST_F(Accounting, AnOnlineWinByForceIsPaidAndCountedEvenWithoutANetwork) {
    // Cut before the game begins, so the whole game, its payment and its win count go through with
    // IsReachable returning false.
    Network::up = false;
    Begin(13, true);
    RunUntil([this] { return GameController::Instance()->PlayerIndex == 1 && game->GetCurrentHand(); });
    // Two time-outs are put on the opponent's record, so the one that follows is the third and
    // ends the game. The run lasts two seconds past the betting limit to let it happen.
    game->players[1].TimedOutCounter = 2;
    Run(GameSimulation::MaxBettingTime + 2);
    ASSERT_TRUE(game->isGameOver);
    table->AnswerPrompt(true);
    EXPECT_EQ(save.Coins(), 200);
    EXPECT_EQ(save.Wins, 1);
    EXPECT_TRUE(journal.leftTable);
}

}  // namespace
}  // namespace spades::testing
