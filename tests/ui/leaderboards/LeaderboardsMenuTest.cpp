// The boards screen with its board reads held back, so that answers can arrive in any order.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/AppPrefs.h"
#include "data/LocalDataManager.h"
#include "engine/Scene.h"
#include "platform/DocumentDatabase.h"
#include "services/CloudLeaderboardHandler.h"
#include "services/LeaderboardManager.h"
#include "services/ServerDataTimeHandler.h"
#include "support/FakeHttpClient.h"
#include "ui/ShellScene.h"
#include "ui/leaderboards/LeaderboardPlayerUI.h"
#include "ui/leaderboards/LeaderboardsMenu.h"

namespace {

using spades::LeaderboardPlayerInfo;
using spades::LeaderboardsMenu;
using spades::LeaderboardType;
using Json = nlohmann::ordered_json;

// The fake server's answers are keyed by this exact text, so the date handler has to be given the
// same string to get its reply.
constexpr auto kTimeSource = "http://time.test/";

// Reads wait until the test answers them; nothing else is asked of the boards here.
class HeldDatabase : public platform::DocumentDatabase {
public:
    engine::Task<platform::DocumentSnapshot> Read(const std::string& path) override {
        // One task is both stored and returned. The two copies share their state, so completing
        // the one kept in `reads` finishes the read that the caller holds.
        engine::Task<platform::DocumentSnapshot> read;
        // Filed under the part before the first slash: "daily_leaderboard/20261229" goes under
        // "daily_leaderboard", so a test can answer a board without naming its period. A second
        // read of the same collection replaces the first, and Answer can then reach only the newer
        // one.
        reads[path.substr(0, path.find('/'))] = read;
        // The whole path is kept here, period included, in the order of asking.
        asked.push_back(path);
        return read;
    }
    engine::Task<platform::DocumentWrite> Merge(const std::string&, const Json&) override { return {}; }
    engine::Task<platform::DocumentWrite> Delete(const std::string&) override { return {}; }
    engine::Task<platform::DocumentSnapshot> RunTransaction(const std::string&, TransactionBody) override {
        return {};
    }
    ListenerId Listen(const std::string&, std::function<void(const platform::DocumentSnapshot&)>) override {
        return 0;
    }
    void StopListening(ListenerId) override {}
    void SignInChanged() override {}

    // Answers the read of a board's collection with these players, by name and wins, first place first.
    void Answer(const std::string& collection, const std::vector<std::pair<std::string, int>>& players) {
        Json list = Json::array();
        for (const auto& [name, wins] : players) {
            LeaderboardPlayerInfo entry;
            // The id follows from the name, so an entry called "Ann" gets "Ann-id", the id that
            // SetUp gives the saved player. That is how a test puts the player's own entry on a
            // board.
            entry.UserId = name + "-id";
            entry.DisplayName = name;
            entry.Wins = wins;
            // The game's own ToDictionary writes the entry, so the answer has the field names that
            // the game uses and none are repeated here.
            list.push_back(entry.ToDictionary());
        }
        // `at` throws when the collection was never asked for, so a test that answers too early
        // fails here instead of completing a task that nobody waits for.
        reads.at(collection).Complete({.ok = true, .exists = true, .data = {{"players", list}}});
    }

    std::map<std::string, engine::Task<platform::DocumentSnapshot>> reads;
    std::vector<std::string> asked;
};

class BoardsScreen : public uitest::ShellScene {
protected:
    void SetUp() override {
        ShellScene::SetUp();
        // The save is built from the preferences, so they have to exist first.
        prefs = std::make_unique<spades::AppPrefs>(folder, spades::LogSink{});
        save = std::make_unique<spades::LocalDataManager>(*prefs, spades::LogSink{});
        save->SavedPlayer.userId = "Ann-id";
        auto server = std::make_shared<spadestest::FakeHttpClient::Server>();
        // The clock is fixed because the boards' document names are made from the date. This day
        // lies in the last ISO week of its year, week 53.
        server->answers[kTimeSource] = {.status = 200,
                                        .headers = {{"date", "Tue, 29 Dec 2026 12:00:00 GMT"}}};
        engine::Scene::Create<spades::ServerDataTimeHandler>(
            nullptr, std::make_unique<spadestest::FakeHttpClient>(server), kTimeSource);
        engine::Scene::Create<spades::CloudLeaderboardHandler>(nullptr, database,
                                                               spades::CloudLeaderboardHandler::Prizes{});
        engine::Scene::Create<spades::LeaderboardManager>(
            nullptr, spades::LeaderboardManager::Pictures{.avatars = {"Images/Avatars/Avatar00"},
                                                          .frames = {"Images/Frames/Frame00"},
                                                          .framesBG = {"Images/Frames/FrameBackground00"},
                                                          .nameplates = {"Images/Nameplates/Nameplate00"}});
        // The date comes through a request, and these frames give its answer time to be taken in
        // before a test opens the screen.
        Frames(2);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
        // date and then fails for a reason harder to read.
        ASSERT_TRUE(spades::ServerDataTimeHandler::Instance()->IsDateFetched());
    }
    void TearDown() override {
        // The scene goes first, while the save and the preferences that its objects may use still
        // exist. The save is freed next, and the preferences it was built from last.
        ShellScene::TearDown();
        save.reset();
        prefs.reset();
    }

    // The rows of the screen that show an entry, the first place's first, as "name wins".
    static std::vector<std::string> Rows(const LeaderboardsMenu& menu) {
        std::vector<std::string> rows;
        for (const engine::Object* child : menu.Children()) {
            const auto* row = dynamic_cast<const spades::LeaderboardPlayerUI*>(child);
            // Children of other kinds give null from the cast. Rows that are hidden, destroyed but
            // still listed, or without a player are passed over too, so the result is what the
            // user sees, in child order.
            if (row != nullptr && row->ActiveInHierarchy() && !row->IsDestroyed() && row->Player()) {
                rows.push_back(row->Player()->DisplayName + " " + std::to_string(row->Player()->Wins));
            }
        }
        return rows;
    }

    HeldDatabase database;
    std::unique_ptr<spades::AppPrefs> prefs;
    std::unique_ptr<spades::LocalDataManager> save;
};

TEST_F(BoardsScreen, AnAnswerForATabNoLongerShownIsDropped) {
    const auto menu = LeaderboardsMenu::ShowUI();
    Frames(2);
    // The daily read has to be waiting already, or the answer given below would not be a late one.
    ASSERT_TRUE(database.reads.contains("daily_leaderboard"));
    // The tab changes while the daily read is still open, so from here on two reads wait at once.
    menu->ShowLeaderboard("week");
    Frames(1);
    database.Answer("daily_leaderboard", {{"Bea", 5}, {"Ann", 4}});
    Frames(3);
    EXPECT_TRUE(Rows(*menu).empty()) << "the daily board's answer came while the weekly tab showed";
    // The weekly read is still unanswered, so the loading text has to stay. A dropped answer must
    // not end the wait of the tab that is showing.
    EXPECT_EQ(menu->Find<engine::Text>("noDataAvailableObject").Value(), LeaderboardsMenu::kLoading.Text());

    database.Answer("weekly_leaderboard", {{"Cal", 2}, {"Ann", 1}});
    Frames(3);
    EXPECT_EQ(Rows(*menu), (std::vector<std::string>{"Cal 2", "Ann 1"}));
    // Answer sets no rank on its entries. Ann-id is the saved player and stands second of the two,
    // hence the 2.
    EXPECT_EQ(menu->Find<engine::Text>("playerRank").Value(), "Current Rank: 2")
        << "the player's own entry on the list gives the rank";
}

// A player who has never won holds no period of his own; the boards shown are today's all the same.
TEST_F(BoardsScreen, EachTabReadsTheBoardOfTheCurrentPeriodForAPlayerWhoHasNeverWon) {
    const auto menu = LeaderboardsMenu::ShowUI();
    Frames(2);
    // Opening the screen has asked for the daily board. None of the three reads is answered in
    // this test, so a tab has to ask for its board without waiting for the one before.
    menu->ShowLeaderboard("week");
    menu->ShowLeaderboard("month");
    Frames(1);
    // 29 December 2026 gives 20261229 for the day, 202653 for the ISO week and 202612 for the
    // month. The saved player has only an id and no wins, so these periods can't come from his own
    // record.
    EXPECT_EQ(database.asked,
              (std::vector<std::string>{"daily_leaderboard/20261229", "weekly_leaderboard/202653",
                                        "monthly_leaderboard/202612"}));
}

TEST_F(BoardsScreen, ALinkChoosesTheFirstTabAndWhetherThePrizesShowFirst) {
    const struct {
        const char* link;
        LeaderboardType tab;
        bool prizes;
    } cases[] = {
        {"leaders", LeaderboardType::Daily, false},
        {"leaders.daily.prizes", LeaderboardType::Daily, true},
        {"leaders.weekly", LeaderboardType::Weekly, false},
        {"leaders.weekly.prizes", LeaderboardType::Weekly, true},
        {"leaders.monthly", LeaderboardType::Monthly, false},
        // Only the monthly link itself names the monthly tab; the monthly board has no prizes to show.
        {"leaders.monthly.prizes", LeaderboardType::Daily, true},
    };
    for (const auto& each : cases) {
        const auto menu = LeaderboardsMenu::ShowUI();
        // The link is handled before the new menu has run a frame, so it decides what the first
        // frames show.
        menu->HandleDeepLink(each.link);
        Frames(2);
        EXPECT_EQ(menu->Shown(), each.tab) << each.link;
        EXPECT_EQ(menu->Find<engine::Group>("prizeView").Visible(), each.prizes) << each.link;
        // The two views exclude each other, so both are checked. A link that opened the prizes
        // over the players would pass the line above alone.
        EXPECT_EQ(menu->Find<engine::Group>("playersView").Visible(), !each.prizes) << each.link;
        // Each case gets a menu of its own, and the frame after lets the destroyed one go before
        // the next is opened.
        engine::Scene::Destroy(*menu);
        Frames(1);
    }
}

}  // namespace
