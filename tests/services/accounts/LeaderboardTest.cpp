// The boards: their period ids, who places on a full board, and the prize of an ended period granted once.

#include "services/accounts/AccountDevice.h"

namespace spades {
namespace {

using namespace accounttest;
using namespace std::chrono;
using Json = nlohmann::ordered_json;

// Checks the period ids, the placing and the parsing of the boards on data built here, without a
// server, and then takes a registered phone through the end of a day. Entry and Board build
// documents in the stored form, which PlaceEntry and ParsePlayers work on. The last test depends
// on its order: the day ends first, the catalogue is reported after that, and only then may the
// prize be granted.
TEST(LeaderboardPeriods, WeekIdsKeepTheGameCount) {
    struct Case {
        sys_days date;
        const char* week;
    };
    // The dates sit around the turn of the year, and the count isn't the ISO one. ISO puts 31
    // December 2024 in week 1 of 2025, while here it is week 53 of 2024 and the next day opens
    // 202501. Sunday 1 January 2023 still belongs to 2022.
    const Case cases[] = {
        {2024y / December / 31, "202453"}, {2025y / January / 1, "202501"}, {2023y / January / 1, "202252"},
        {2027y / January / 2, "202653"},   {2027y / January / 4, "202701"}, {2026y / December / 29, "202653"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(CloudLeaderboard::GetYearWeekCombined(each.date), each.week)
            << CloudLeaderboard::GetYearMonthDayCombined(each.date);
    }
    EXPECT_EQ(CloudLeaderboard::GetYearMonthDayCombined(2026y / January / 5), "20260105");
    EXPECT_EQ(CloudLeaderboard::GetYearMonthCombined(2026y / January / 5), "202601");
}

Json Entry(const std::string& id, int wins) {
    LeaderboardPlayerInfo entry;
    entry.UserId = id;
    entry.Wins = wins;
    return entry.ToDictionary();
}

// Fills a board from best to worst: Board(100, 5) runs from p0 with 104 wins down to p99 with 5.
Json Board(int size, int lowestWins) {
    Json players = Json::array();
    for (int i = 0; i < size; ++i) {
        players.push_back(Entry("p" + std::to_string(i), lowestWins + size - 1 - i));
    }
    return {{"players", players}};
}

TEST(LeaderboardPlaces, AWinPlacesByTheStoredCountAndTheBoardsCapacity) {
    struct Case {
        const char* what;
        Json stored;
        int localWins;
        std::optional<int> writtenWins;  // none: nothing is written
        int position;                    // from 0, where the entry stands when written
    };
    // The new win is added to the stored count and the larger number is kept: 7 stored and 3 local
    // give 8, 2 stored and 3 local give 3. On the full board, 6 wins tie with p98, stand behind it
    // at index 99 and push p99 out.
    const Case cases[] = {
        {"no document", Json::object(), 3, 3, 0},
        {"stored count is higher", Json{{"players", {Entry("me", 7)}}}, 3, 8, 0},
        {"local count is higher", Json{{"players", {Entry("me", 2)}}}, 3, 3, 0},
        {"ties stand behind", Json{{"players", {Entry("a", 4), Entry("b", 4), Entry("c", 4)}}}, 4, 4, 3},
        {"full board, equal to last", Board(100, 5), 5, std::nullopt, 0},
        {"full board, above last", Board(100, 5), 6, 6, 99},
        // A count that the player's count can't hold, as a changed server may store it.
        {"stored count beyond the most", Json{{"players", {{{"I", "me"}, {"W", 9'223'372'036'854'775'807}}}}},
         3, 2'147'483'647, 0},
        {"stored count at the most", Json{{"players", {Entry("me", 2'147'483'647)}}}, 3, 2'147'483'647, 0},
    };
    for (const Case& each : cases) {
        CloudLeaderboard board(LeaderboardType::Daily, "daily_leaderboard", 100, "LD");
        LeaderboardPlayerInfo entry;
        entry.UserId = "me";
        entry.Wins = each.localWins;
        const auto written = board.PlaceEntry(each.stored, entry);
        ASSERT_EQ(written.has_value(), each.writtenWins.has_value()) << each.what;
        if (!written) {
            continue;
        }
        const Json& players = (*written)["players"];
        EXPECT_LE(players.size(), 100u) << each.what;
        // PlaceEntry also updates the entry passed in, so it agrees with the written one. At
        // 2147483647, the largest int, the count stays put where one more would overflow.
        EXPECT_EQ(entry.Wins, *each.writtenWins) << each.what;
        EXPECT_EQ(players[each.position]["I"], "me") << each.what;
        EXPECT_EQ(players[each.position]["W"], *each.writtenWins) << each.what;
    }
}

TEST(LeaderboardPlaces, AnEntryThatCantBeReadIsSkipped) {
    CloudLeaderboard board(LeaderboardType::Daily, "daily_leaderboard", 100, "LD");
    // The middle entry has an id but no win count, which makes it unreadable.
    const auto list = board.ParsePlayers(Json::array({Entry("a", 3), Json{{"I", "b"}}, Entry("c", 1)}), true);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].UserId, "c");
    EXPECT_EQ(list[1].Rank, 3) << "the rank is the place in the document";
}

TEST_F(AccountTest, AnEndedDayGrantsItsPrizeOnceTheCatalogueIsLoadedAndOnlyOnce) {
    std::vector<std::string> granted;
    // The table for ranks 4 to 10 comes first in the list, so a winner's prize is right only if
    // the ranks are compared. Other events get no tables.
    CloudLeaderboardHandler::Prizes prizes{
        .tables =
            [](const std::string& event) {
                return event == "DailyLeaderboard"
                           ? std::vector<CloudLeaderboardHandler::PrizeTable>{{"t9", "Far", 4, 10},
                                                                              {"t1", "Gold", 1, 3}}
                           : std::vector<CloudLeaderboardHandler::PrizeTable>{};
            },
        .grant = [&](const CloudLeaderboardHandler::PrizeTable& table) { granted.push_back(table.id); }};
    Device phone(server->Url(), DeviceFolder("phone"), std::string(32, 'a'), prizes);
    Register(phone, "Ann", "ann@example.com");
    const std::string yesterday = CloudLeaderboard::GetYearMonthDayCombined(
        floor<days>(ServerDataTimeHandler::Instance()->Now()) - days(1));
    LeaderboardPlayerInfo own = phone.boards->GetCurrentPlayer(LeaderboardType::Daily);
    own.Wins = 2;
    const Json ended{{"players", {own.ToDictionary()}}};
    auto write = phone.database->Merge("daily_leaderboard/" + yesterday, ended);
    ASSERT_TRUE(RunUntil([&] { return write.IsCompleted(); }));
    ASSERT_TRUE(write.Result().ok) << write.Result().error;

    CloudLeaderboard& daily = phone.boards->Board(LeaderboardType::Daily);
    // Puts the board back as if the phone had last been used yesterday. The check then starts the
    // new day at once, but LastTime stays behind for as long as the prize is owed.
    daily.CurrentTime = yesterday;
    daily.LastTime = yesterday;
    daily.Wins = 2;
    phone.boards->CheckForPrize();
    RunUntil([] { return false; }, 1);
    EXPECT_TRUE(granted.empty()) << "an ended day waits for the catalogue";
    EXPECT_EQ(daily.LastTime, yesterday);
    EXPECT_EQ(daily.Wins, 0) << "the new day starts with no wins";

    // No TableManager exists in this test, so the handler is told directly that the catalogue is
    // there.
    phone.boards->TableCatalogueLoaded();
    phone.boards->CheckForPrize();
    ASSERT_TRUE(RunUntil([&] { return !granted.empty() && daily.LastTime == daily.CurrentTime; }));
    // With LastTime caught up there is no ended day left to pay for. The second of frames gives a
    // repeated grant time to show.
    phone.boards->CheckForPrize();
    RunUntil([] { return false; }, 1);
    EXPECT_EQ(granted, std::vector<std::string>{"t1"})
        << "first place earns the first table that covers it, once";
}

}  // namespace
}  // namespace spades
