// What the account carries of the economy, against the real server on loopback: the locations and the
// goal season travel with the profile, every change of coins or tables reaches the account at once, and
// a board's prize comes from the served catalogue.

#include <fstream>

#include "economy/TableManager.h"
#include "services/accounts/AccountDevice.h"

namespace spades {
namespace {

using namespace accounttest;
using Json = nlohmann::ordered_json;
using std::chrono::days;
using std::chrono::floor;

// Waits until the account has every change this device made.
void Settle(Device& device) {
    // Both must be false: the first covers a change still marked as unsent, the second a request
    // still on its way. With only one of them checked, a read right afterwards could find the
    // older document.
    ASSERT_TRUE(RunUntil([&] { return !device.profile->PendingUpload() && !device.backend->IsUploading(); }));
}

// Reads the account's document from the server, past the device's own copy. It doesn't wait for
// uploads, so call Settle first when the check is about a change just made.
Json Stored(Device& device) {
    auto read = device.database->Read("users/" + device.backend->UserId().value_or(""));
    EXPECT_TRUE(RunUntil([&] { return read.IsCompleted(); }));
    return read.IsCompleted() ? read.Result().data : Json();
}

// Signs in without a callback, so success shows only in the wait for the settled profile and the
// device check. A failed ASSERT leaves just this helper; the calling test goes on to its next
// line.
void SignIn(Device& device, const std::string& email) {
    ASSERT_TRUE(RunUntil([&] { return device.backend->HasAuthenticationChecked(); }));
    device.backend->LoginAsCustom(email, kPassword, {});
    ASSERT_TRUE(
        RunUntil([&] { return device.backend->IsProfileSettled() && device.backend->HasDeviceChecked(); }));
}

// These two fields are static and outlive the scene a Device clears. Resetting them keeps a game
// marked in one test from being taken for a running one in the next.
class EconomyProfile : public AccountTest {
protected:
    ~EconomyProfile() override {
        LocationHandler::LocationInProgress = LocationHandler::kNoLocation;
        LocationHandler::IsPlayingLocation = false;
    }
};

TEST_F(EconomyProfile, LocationsAndGoalsTravelWithTheAccountAndALogOutLeavesNoneOfThemBehind) {
    // The four counts all differ, so two of them swapped on the way to the account and back would
    // fail the comparison on the tablet.
    const LocationData progress{.wins = 3, .finished = 1, .unlocked = true, .totalWins = 4, .totalLoses = 2};
    {
        Device phone(server->Url(), DeviceFolder("phone"), std::string(32, 'a'));
        Register(phone, "Ann", "ann@example.com");
        phone.goals->HasInstructionPassed = true;
        phone.goals->MarkUnderCompletion(0, GoalHandler::Jokers);
        phone.goals->CompleteUnderCompletionGoals();
        // A direct write to the device's data. The upload that the debit below sets off takes it
        // along.
        phone.locations->locationData[2] = progress;
        // The entry fee of a location game: its marker goes up with the debit.
        LocationHandler::LocationInProgress = 2;
        // The marker has to be set before this call, because the debit is what sends the profile.
        // 1000 coins less 100 leave the 900 checked below.
        phone.wallet->DebitCoins(100);
        Settle(phone);
        const Json stored = Stored(phone);
        EXPECT_EQ(stored["Coins"], 900);
        // Location and goal values are stored as text, so the expected values are strings, while
        // Coins is a number.
        EXPECT_EQ(stored["Locations"]["IP"], "2");
        EXPECT_EQ(stored["Locations"]["L2"]["w"], "3");
        EXPECT_EQ(stored["Goals"]["HIP"], "1");
        EXPECT_EQ(stored["Goals"]["S0"]["C"][GoalHandler::Jokers], "1");
    }
    // The marker is static and would still be 2 in the next block. Cleared here, the 2 found on
    // the tablet can only have come from the account.
    LocationHandler::LocationInProgress = LocationHandler::kNoLocation;
    {
        Device tablet(server->Url(), DeviceFolder("tablet"), std::string(32, 'b'));
        SignIn(tablet, "ann@example.com");
        EXPECT_EQ(tablet.locations->GetLocationIdData(2), progress);
        EXPECT_EQ(LocationHandler::LocationInProgress, 2)
            << "the paid game stays marked until its location is loaded";
        EXPECT_TRUE(tablet.goals->HasInstructionPassed);
        EXPECT_TRUE(tablet.goals->IsGoalCompleted(tablet.goals->GetSeason().Goals[GoalHandler::Jokers]));
        tablet.players->LogoutFromServer();
        ASSERT_TRUE(RunUntil([&] { return !tablet.backend->IsAuthenticated(); }));
        EXPECT_EQ(LocationHandler::LocationInProgress, LocationHandler::kNoLocation);
    }
    // Killed right after the log-out, the tablet starts again as the guest.
    Device tablet(server->Url(), DeviceFolder("tablet"), std::string(32, 'b'));
    // No frame runs between this start and the checks, so they show what the log-out itself had
    // already left in the folder.
    EXPECT_EQ(tablet.locations->GetLocationIdData(2), LocationData{});
    EXPECT_FALSE(tablet.goals->HasInstructionPassed);
    EXPECT_FALSE(tablet.goals->IsGoalCompleted(tablet.goals->GetSeason().Goals[GoalHandler::Jokers]));
    EXPECT_EQ(tablet.save.Coins(), 0);
    EXPECT_EQ(tablet.prefs.GetString(ProfileHandler::kUserIdKey, "none"), "");
}

TEST_F(EconomyProfile, EveryCreditDebitAndTableGrantReachesTheAccountWithoutWaitingForAPause) {
    // One row of the test: a label for the failure trace, the action on the device, and the check
    // of the document the server holds afterwards.
    struct Change {
        const char* what;
        std::function<void(Device&)> make;
        std::function<void(const Json&)> check;
    };
    // The rows run in order on one phone and build on each other: 1000 coins from the
    // registration, plus 500 is 1500, less 200 is 1300. A coin row added or moved changes the
    // totals expected after it.
    const Change changes[] = {
        {"a credit", [](Device& d) { d.wallet->CreditCoins(500); },
         [](const Json& stored) { EXPECT_EQ(stored["Coins"], 1500); }},
        {"a debit", [](Device& d) { d.wallet->DebitCoins(200); },
         [](const Json& stored) { EXPECT_EQ(stored["Coins"], 1300); }},
        {"a table grant", [](Device&) { PurchaseHandler::Instance()->PurchaseTable({.id = "Table05"}); },
         [](const Json& stored) {
             EXPECT_EQ(stored["tables"], Json::array({{{"id", "Table05"}}}));
         }},
    };
    Device phone(server->Url(), DeviceFolder("phone"), std::string(32, 'a'));
    Register(phone, "Ann", "ann@example.com");
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make(phone);
        // Checked before any frame runs, so the mark must be set within the change itself. Set
        // later, it would be missing if the game ended right after the change.
        EXPECT_TRUE(phone.profile->PendingUpload()) << "marked until the server has it";
        Settle(phone);
        change.check(Stored(phone));
    }
}

TEST_F(EconomyProfile, AnEndedDaysPrizeIsTheServedCataloguesTableAndReachesTheAccount) {
    // Table12, for ranks 2 to 5, is listed ahead of Table16, for rank 1 alone. Taking the first
    // table listed, whatever its ranks, would therefore grant the wrong one.
    std::ofstream(server->ContentDir() / TableManager::kDocumentName) << R"(<Valkrin><StoreTableList>
        <Table><Filename>Table12</Filename><Name>Desert Rose</Name><IsEventBased>True</IsEventBased>
          <EventName>DailyLeaderboard</EventName><HighRank>2</HighRank><LowRank>5</LowRank></Table>
        <Table><Filename>Table16</Filename><Name>Diamond District</Name><IsEventBased>True</IsEventBased>
          <EventName>DailyLeaderboard</EventName><HighRank>1</HighRank><LowRank>1</LowRank></Table>
        </StoreTableList></Valkrin>)";
    Device phone(server->Url(), DeviceFolder("phone"), std::string(32, 'a'), EconomyLink::CataloguePrizes());
    Register(phone, "Ann", "ann@example.com");
    // Register has waited for the server's date, so Now can be used here. The time is cut to a
    // whole day before one is taken off: any hour of 5 January 2026 gives 20260104.
    const std::string yesterday = CloudLeaderboard::GetYearMonthDayCombined(
        floor<days>(ServerDataTimeHandler::Instance()->Now()) - days(1));
    // The phone's own entry becomes the only one in yesterday's document, which puts the player in
    // first place.
    LeaderboardPlayerInfo own = phone.boards->GetCurrentPlayer(LeaderboardType::Daily);
    own.Wins = 4;
    auto write = phone.database->Merge("daily_leaderboard/" + yesterday, {{"players", {own.ToDictionary()}}});
    ASSERT_TRUE(RunUntil([&] { return write.IsCompleted(); }));
    CloudLeaderboard& daily = phone.boards->Board(LeaderboardType::Daily);
    // With both ids set back, the board stands as if yesterday were still running, and
    // CheckForPrize finds that the day has ended.
    daily.CurrentTime = yesterday;
    daily.LastTime = yesterday;
    phone.boards->CheckForPrize();
    RunUntil([] { return false; }, 0.5);
    EXPECT_EQ(daily.LastTime, yesterday) << "the ended day waits for the catalogue";

    // Created only now, so that the check above ran with no catalogue on the phone. No further
    // CheckForPrize call follows: the loaded catalogue itself has to set the waiting prize going.
    engine::Scene::Create<TableManager>(nullptr, platform::MakeNetworkHttpClient(),
                                        server->Url() + "/" + TableManager::kDocumentName,
                                        BuildPlatform::Android);
    // LastTime catches up with CurrentTime once the ended day is dealt with, and settling must be
    // down as well before the result is read.
    ASSERT_TRUE(RunUntil([&] { return daily.LastTime == daily.CurrentTime && !daily.settling; }));
    Settle(phone);
    const auto& owned = phone.save.SavedPlayer.acquiredTables;
    ASSERT_TRUE(owned.has_value());
    EXPECT_EQ(*owned, std::vector<TableInfo>{TableInfo("Table16")}) << "first place's table, once";
    EXPECT_EQ(Stored(phone)["tables"], Json::array({{{"id", "Table16"}}}));
}

TEST_F(EconomyProfile, AGameLeftInProgressOnTheAccountIsChargedOnceHoweverOftenItIsFetched) {
    std::string userId;
    {
        Device phone(server->Url(), DeviceFolder("phone"), std::string(32, 'a'));
        Register(phone, "Ann", "ann@example.com");
        phone.locations->locationData[1] = LocationData{.wins = 2};
        LocationHandler::LocationInProgress = 1;
        phone.wallet->DebitCoins(100);
        Settle(phone);
        userId = *phone.backend->UserId();
    }
    LocationHandler::LocationInProgress = LocationHandler::kNoLocation;
    Device tablet(server->Url(), DeviceFolder("tablet"), std::string(32, 'b'));
    // The penalty has to be known before the sign-in brings the profile with the unfinished game,
    // so the list is filled by hand first.
    tablet.locations->locations = {LocationInfo{.id = 1, .wins = 5, .penalty = -1}};
    SignIn(tablet, "ann@example.com");
    // The claim of the account fetches it once more, which charges the same game on the account's copy.
    ASSERT_TRUE(RunUntil([&] { return Stored(tablet)["Locations"]["IP"] == "-1"; }))
        << "the charge reaches the account";
    Settle(tablet);
    // Two wins with the penalty of -1 leave one, and the abandoned game counts as one loss. A
    // second charge would change these numbers.
    const LocationData charged{.wins = 1, .totalLoses = 1};
    EXPECT_EQ(tablet.locations->GetLocationIdData(1), charged);
    // The right outcome is that nothing changes, which gives no condition to wait for, so each
    // fetch gets a fixed half second to do its work.
    for (int fetch = 0; fetch < 2; ++fetch) {
        tablet.backend->FetchProfile();
        RunUntil([] { return false; }, 0.5);
        EXPECT_EQ(tablet.locations->GetLocationIdData(1), charged) << "fetch " << fetch;
    }
}

TEST_F(EconomyProfile, ALocationWinCountsOnItsWeeklyBoardAndLastWeeksWinnerIsItsMayor) {
    // The menu only gives the address of Portland.xml, and that document sets the content id 2.
    // The board names, LocationId and the mayor lookups below all depend on this number.
    std::ofstream(server->ContentDir() / LocationHandler::kMenuDocument)
        << "<root><Valkrin><location xml=\"" << server->Url() << "/Portland.xml\"/></Valkrin></root>";
    std::ofstream(server->ContentDir() / "Portland.xml")
        << "<root><Valkrin><Location><contentId>2</contentId><cityName>Portland</cityName><wins>5</wins>"
           "</Location></Valkrin></root>";
    {
        // Last week's winner wrote his own entry from his own device.
        Device other(server->Url(), DeviceFolder("other"), std::string(32, 'c'));
        Register(other, "Bo", "bo@example.com");
        const auto lastWeek = floor<days>(ServerDataTimeHandler::Instance()->Now()) - days(7);
        LeaderboardPlayerInfo mayor = other.boards->GetCurrentPlayer(LeaderboardType::Weekly);
        mayor.Wins = 9;
        mayor.Platform = "iOS";
        auto write =
            other.database->Merge("location_2_leaderboard/" + CloudLeaderboard::GetYearWeekCombined(lastWeek),
                                  {{"players", {mayor.ToDictionary()}}});
        ASSERT_TRUE(RunUntil([&] { return write.IsCompleted(); }));
        // A refused write completes too, so its result is checked separately, with the error in
        // the message.
        ASSERT_TRUE(write.Result().ok) << write.Result().error;
        other.players->LogoutFromServer();
        ASSERT_TRUE(RunUntil([&] { return !other.backend->IsAuthenticated(); }));
    }
    Device phone(server->Url(), DeviceFolder("phone"), std::string(32, 'a'));
    Register(phone, "Ann", "ann@example.com");
    const auto today = floor<days>(ServerDataTimeHandler::Instance()->Now());

    // A second handler, created once the account is registered, while the Device made its own
    // before anyone had signed in. The checks below must ask this one.
    auto portland = engine::Scene::Create<LocationHandler>(
        nullptr, platform::MakeNetworkHttpClient(), server->Url() + "/" + LocationHandler::kMenuDocument,
        &phone.prefs);
    // The name depends on the menu, then on the location's document, then on last week's board, so
    // it is polled until it is there.
    ASSERT_TRUE(RunUntil([&] { return portland->GetMayorName(2) == "Bo"; }));
    EXPECT_EQ(portland->GetMayorPlatform(2), "iOS");

    // AddWinToAccount isn't told of a location. These two statics are what make the win count for
    // location 2.
    LocationHandler::IsPlayingLocation = true;
    LocationHandler::LocationId = 2;
    phone.players->AddWinToAccount(1);
    Settle(phone);
    RunUntil([] { return false; }, 0.5);
    auto board =
        phone.database->Read("location_2_leaderboard/" + CloudLeaderboard::GetYearWeekCombined(today));
    ASSERT_TRUE(RunUntil([&] { return board.IsCompleted(); }));
    ASSERT_TRUE(board.Result().exists);
    // This week's document holds only Ann's win, so she stands at index 0. Bo's nine wins are in
    // last week's document and don't compete with hers.
    EXPECT_EQ(board.Result().data["players"][0]["I"], *phone.backend->UserId());
    EXPECT_EQ(portland->GetLocationIdData(2).totalWins, 1);
}

}  // namespace
}  // namespace spades
