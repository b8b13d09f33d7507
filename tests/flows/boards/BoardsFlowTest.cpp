// The boards and the profile as a player meets them through the game, over the real server: wins that
// the game's own services counted for several players, the player's place among them, the tabs and the
// prize tables, the profile's edits reaching the account, and the leaders shown after a log-out.

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "server/support/TestClient.h"
#include "services/accounts/AccountDevice.h"
#include "support/DriverLook.h"
#include "support/DriverProcess.h"
#include "support/DriverSteps.h"

namespace spades::accounttest {
namespace {

using testsupport::Find;
using testsupport::Look;

using testsupport::DriverProcess;
using testsupport::Steps;
using Json = nlohmann::ordered_json;

constexpr auto kAfterSplash = "advance 3";
// Past the fade of a screen, and the answers of the server it asked.
constexpr auto kSettle = "advance 1.5";
constexpr LeaderboardType kBoards[] = {LeaderboardType::Daily, LeaderboardType::Weekly,
                                       LeaderboardType::Monthly};

// Where the screenshots go: the folder the environment names, or the test's own.
fs::path ShotFolder(const fs::path& fallback) {
    const char* named = std::getenv("SPADES_SHOT_DIR");
    return named != nullptr ? fs::path(named) : fallback;
}

// The visible objects whose path ends in `name`, in drawing order.
std::vector<Json> AllSeen(const Json& look, const std::string& name) {
    std::vector<Json> seen;
    for (const Json& object : look["objects"]) {
        const std::string path = object["path"];
        if (path == name || path.ends_with("/" + name)) {
            seen.push_back(object);
        }
    }
    return seen;
}

std::string TextOf(const Json& look, const std::string& name) {
    return testsupport::TextOf(look, name, testsupport::kNotShown);
}

// The text of `name` in the row laid out in `slot`.
std::string TextIn(const Json& look, const std::string& slot, const std::string& name) {
    return testsupport::TextIn(look, slot, name, testsupport::kNotShown);
}

std::vector<std::string> Texts(const std::vector<Json>& objects) {
    std::vector<std::string> texts;
    for (const Json& object : objects) {
        texts.push_back(object.value("text", ""));
    }
    return texts;
}

// The wins that the board's stored document gives the player; 0 when not on it.
int StoredWins(Device& device, LeaderboardType type, const std::string& userId) {
    CloudLeaderboard& board = device.boards->Board(type);
    auto read = device.database->Read(board.Collection() + "/" + board.CurrentTime);
    if (!RunUntil([&] { return read.IsCompleted(); }) || !read.Result().exists) {
        return 0;
    }
    for (const Json& entry : read.Result().data["players"]) {
        if (entry.value("I", "") == userId) {
            return entry.value("W", 0);
        }
    }
    return 0;
}

struct Player {
    std::string userId;
    // The period ids of the boards when the wins were counted, daily, weekly and monthly.
    std::vector<std::string> periods;
};

// A player registered on a device of the game's own and its wins counted there, each on the three boards
// before the next, as games won one after another would be; the device then goes, leaving its data folder.
Player RegisterAndWin(const std::string& url, const fs::path& folder, const std::string& name, int wins,
                      char deviceMark) {
    Player player;
    Device device(url, folder, std::string(32, deviceMark));
    Register(device, name, name + "@example.com");
    player.userId = device.backend->UserId().value_or("");
    for (int won = 1; won <= wins; ++won) {
        device.players->AddWinToAccount(1);
        for (const LeaderboardType type : kBoards) {
            EXPECT_TRUE(RunUntil([&] { return StoredWins(device, type, player.userId) == won; }))
                << name << "'s win " << won << " on board " << static_cast<int>(type);
        }
    }
    EXPECT_TRUE(RunUntil([&] { return !device.profile->PendingUpload(); })) << name << "'s profile goes up";
    for (const LeaderboardType type : kBoards) {
        player.periods.push_back(device.boards->Board(type).CurrentTime);
    }
    return player;
}

// Players who each won one game today, written to the daily board by their own accounts, below the rest.
void FillDailyBoard(const ServerProcess& server, const std::string& period, int count) {
    const server::testing::TestClient client({.port = server.Port()});
    const std::string document = "/db/daily_leaderboard/" + period;
    for (int i = 0; i < count; ++i) {
        const auto player = server::testing::Register(client, "filler" + std::to_string(i) + "@example.com");
        const auto stored = client.Get(document, player.token);
        ASSERT_EQ(stored.status, 200) << stored.body;
        Json players = stored.json["data"].value("players", Json::array());
        LeaderboardPlayerInfo entry;
        entry.UserId = player.userId;
        entry.DisplayName = "Player " + std::to_string(i + 1);
        entry.Location = "Lisbon";
        entry.Wins = 1;
        players.push_back(entry.ToDictionary());
        const auto written =
            client.Send("PUT", document,
                        Json{{"data", {{"players", players}}}, {"ifVersion", stored.json["version"]}}.dump(),
                        player.token);
        ASSERT_EQ(written.status, 200) << written.body;
    }
}

// The lines of one of the usage-event files of a data folder.
std::vector<Json> EventLines(const fs::path& dataFolder, const std::string& file) {
    std::vector<Json> lines;
    std::ifstream in(dataFolder / file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(Json::parse(line, nullptr, false));
    }
    return lines;
}

std::vector<std::string> NamedEvents(const fs::path& dataFolder) {
    std::vector<std::string> names;
    for (const Json& line : EventLines(dataFolder, "analytics-events.jsonl")) {
        names.push_back(line.value("event", ""));
    }
    return names;
}

// The parameters of each event of that name with parameters, in order.
std::vector<Json> CustomEvents(const fs::path& dataFolder, const std::string& name) {
    std::vector<Json> found;
    for (const Json& line : EventLines(dataFolder, "analytics-custom.jsonl")) {
        if (line.value("event", "") == name) {
            found.push_back(line["parameters"]);
        }
    }
    return found;
}

// The account's profile as the server keeps it, read with the account's own sign-in.
Json StoredProfile(const ServerProcess& server, const std::string& email, const std::string& userId) {
    const server::testing::TestClient client({.port = server.Port()});
    const auto signIn = client.Post("/auth/sign-in", {{"email", email}, {"password", kPassword}});
    if (signIn.status != 200) {
        return {};
    }
    return client.Get("/db/users/" + userId, signIn.json["token"]).json["data"];
}

class BoardsFlow : public AccountTest {
protected:
    // The game on a player's folder, past its start: the account claimed for this device and its profile
    // here.
    std::unique_ptr<DriverProcess> Start(const fs::path& playerFolder) {
        auto driver = std::make_unique<DriverProcess>(std::vector<std::string>{"--server", server->Url()},
                                                      playerFolder);
        EXPECT_TRUE(Steps(*driver, {kAfterSplash}));
        if (!Find(Look(*driver), "PushNotificationInfoAndroid").is_null()) {
            EXPECT_TRUE(Steps(*driver, {"tap Close", kSettle}));
        }
        return driver;
    }
    fs::path shots = ShotFolder(folder);
};

TEST_F(BoardsFlow, ThePlayersWinsStandAmongTheOthersOnEveryTabAndTheListScrollsToTheLast) {
    RegisterAndWin(server->Url(), DeviceFolder("bea"), "Bea", 5, 'b');
    const Player ann = RegisterAndWin(server->Url(), DeviceFolder("ann"), "Ann", 4, 'a');
    RegisterAndWin(server->Url(), DeviceFolder("cal"), "Cal", 3, 'c');
    constexpr int kFillers = 12;
    FillDailyBoard(*server, ann.periods[0], kFillers);

    auto driver = Start(folder / "ann");
    ASSERT_TRUE(
        Steps(*driver, {"tap Leaderboards", kSettle, "shot " + (shots / "boards-daily.png").string()}));
    Json look = Look(*driver);
    EXPECT_EQ(TextIn(look, "leader", "rank"), "1.");
    EXPECT_EQ(TextIn(look, "leader", "displayName"), "Bea");
    EXPECT_EQ(TextIn(look, "leader", "wins"), "5");
    EXPECT_EQ(TextOf(look, "playerRank"), "Current Rank: 2");
    EXPECT_EQ(TextOf(look, "playerWins"), "Wins: 4");
    const auto names = Texts(AllSeen(look, "displayName"));
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[1], "Ann");
    EXPECT_EQ(names[2], "Cal");
    const auto marks = AllSeen(look, "highlightImage");
    ASSERT_EQ(marks.size(), 1u) << "only the player's own row is marked";
    EXPECT_EQ(marks[0]["rect"], AllSeen(look, "LeaderboardPlayer").at(1)["rect"])
        << "Ann's row is the marked one";

    // The last places lie below the list's edge until the player scrolls down to them.
    const std::string lastPlace = "Player " + std::to_string(kFillers);
    EXPECT_EQ(std::ranges::count(names, lastPlace), 0);
    ASSERT_TRUE(Steps(*driver, {"tap displayName " + std::to_string(2 + kFillers), "advance 0.5",
                                "shot " + (shots / "boards-scrolled.png").string()}));
    look = Look(*driver);
    EXPECT_EQ(Texts(AllSeen(look, "displayName")).back(), lastPlace);
    EXPECT_EQ(TextIn(look, "leader", "displayName"), "Bea") << "the first place stays in its own row";
    // Back to the top, so that no row scrolled out of the list lies where the tabs are.
    ASSERT_TRUE(Steps(*driver, {"tap displayName 1", "advance 0.5"}));

    ASSERT_TRUE(Steps(*driver, {"tap Weekly", kSettle, "shot " + (shots / "boards-weekly.png").string()}));
    look = Look(*driver);
    EXPECT_EQ(Texts(AllSeen(look, "displayName")), (std::vector<std::string>{"Bea", "Ann", "Cal"}))
        << "the fillers won on the daily board only";
    EXPECT_EQ(TextOf(look, "playerRank"), "Current Rank: 2");
    EXPECT_EQ(TextOf(look, "WeeklyPrizes"), "Weekly Prizes");

    // The daily board's answer may come after the player has moved on to the monthly tab: it is not listed.
    ASSERT_TRUE(Steps(
        *driver, {"tap Daily", "tap Monthly", kSettle, "shot " + (shots / "boards-monthly.png").string()}));
    look = Look(*driver);
    EXPECT_EQ(Texts(AllSeen(look, "displayName")), (std::vector<std::string>{"Bea", "Ann", "Cal"}));
    EXPECT_FALSE(Find(look, "MoreCoins").is_null());
    EXPECT_TRUE(Find(look, "WeeklyPrizes").is_null());
    EXPECT_EQ(TextIn(look, "leader", "displayName"), "Bea");
    ASSERT_TRUE(Steps(*driver, {"tap MoreCoins", "advance 0.6"}));
    EXPECT_FALSE(Find(Look(*driver), "PopupMiniGame").is_null()) << "the way to more coins is the coin game";
    ASSERT_TRUE(Steps(*driver, {"tap No", kSettle}));

    ASSERT_TRUE(Steps(*driver, {"tap Daily", kSettle}));
    look = Look(*driver);
    EXPECT_EQ(TextOf(look, "WeeklyPrizes"), "Daily Prizes");
    EXPECT_EQ(TextIn(look, "leader", "displayName"), "Bea") << "a tab shown again is listed again";
    ASSERT_TRUE(
        Steps(*driver, {"tap WeeklyPrizes", kSettle, "shot " + (shots / "boards-prizes.png").string()}));
    look = Look(*driver);
    EXPECT_FALSE(AllSeen(look, "title").empty()) << "the daily board's prize tables are listed";
    EXPECT_EQ(TextIn(look, "leader", "displayName"), "(not shown)");
    EXPECT_FALSE(Find(look, "Weekly")["enabled"].get<bool>()) << "no tab changes while the prizes show";
    EXPECT_FALSE(Find(look, "Monthly")["enabled"].get<bool>());
    ASSERT_TRUE(Steps(*driver, {"tap BackToLeaders", kSettle}));
    look = Look(*driver);
    EXPECT_EQ(TextIn(look, "leader", "displayName"), "Bea");
    EXPECT_TRUE(Find(look, "Weekly")["enabled"].get<bool>());
    EXPECT_EQ(driver->Quit(), 0) << driver->ErrorOutput();
}

TEST_F(BoardsFlow, TheProfilesEditsReachTheAccountAndAfterALogOutOnlyTheLeadersShow) {
    const Player ann = RegisterAndWin(server->Url(), DeviceFolder("ann"), "Ann", 2, 'a');
    const fs::path annFolder = folder / "ann";
    auto driver = Start(annFolder);
    ASSERT_TRUE(Steps(*driver, {"tap Options", kSettle, "tap Profile", kSettle,
                                "shot " + (shots / "profile.png").string()}));
    Json look = Look(*driver);
    EXPECT_EQ(TextOf(look, "playerName_Text"), "Ann");
    EXPECT_TRUE(Find(look, "emailInput").is_null()) << "a record's e-mail can't be typed over here";
    EXPECT_EQ(TextOf(look, "emailText"), "Ann@example.com");

    ASSERT_TRUE(Steps(
        *driver, {"type nameInput ie", "type numberInput  5550100 ", "tap Right", "advance 0.3",
                  "tap UnlockHandOrder", "advance 0.6", "shot " + (shots / "profile-coins.png").string()}));
    look = Look(*driver);
    EXPECT_EQ(TextOf(look, "playerName_Text"), "Annie") << "the name shows as it is typed";
    EXPECT_EQ(TextIn(look, "PopupOneButton", "Title"), "Not enough coins!")
        << "1,000 coins don't buy the hand order";
    ASSERT_TRUE(Steps(*driver, {"tap Yes", kSettle, "tap ChangePassword", "advance 0.5",
                                "shot " + (shots / "profile-account.png").string()}));
    // Back to the top first, so that no part scrolled out of the list lies over the back button.
    ASSERT_TRUE(Steps(*driver, {"tap playerName_Text", "advance 0.5", "tap Close", "advance 2"}));

    const auto events = NamedEvents(annFolder);
    const auto stepped =
        std::ranges::find_if(events, [](const std::string& e) { return e.starts_with("Profile_Avatar_"); });
    ASSERT_NE(stepped, events.end()) << "stepping the avatar is reported with the avatar shown";
    const int avatar = std::stoi(stepped->substr(std::string("Profile_Avatar_").size()));
    EXPECT_NE(avatar, 0) << "the first avatar is not shown again after one step";
    const Json stored = StoredProfile(*server, "Ann@example.com", ann.userId);
    EXPECT_EQ(stored.value("display_name", ""), "Annie") << stored.dump();
    EXPECT_EQ(stored.value("phone_number", ""), "5550100") << "trimmed";
    EXPECT_EQ(stored.value("avatar_index", -1), avatar);
    const auto visits = CustomEvents(annFolder, "profileOptions");
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0]["profileName"], "Annie");
    EXPECT_EQ(visits[0]["profileLogOff"], false);

    ASSERT_TRUE(Steps(*driver, {"tap Profile", kSettle, "tap Logout", "advance 1"}));
    EXPECT_EQ(TextIn(Look(*driver), "PopupOneButton", "Title"), "SUCCESS");
    ASSERT_TRUE(Steps(*driver, {"tap Yes", "advance 2.5", "tap Leaderboards", kSettle,
                                "shot " + (shots / "boards-signed-out.png").string()}));
    look = Look(*driver);
    EXPECT_TRUE(Find(look, "LeaderboardsMenu").is_null()) << "a signed-out player sees only the leaders";
    for (const char* slot : {"dailyleader", "weeklyleader", "monthlyleader"}) {
        EXPECT_EQ(TextIn(look, slot, "displayName"), "Ann") << slot;
        EXPECT_EQ(TextIn(look, slot, "wins"), "2") << slot;
    }
    ASSERT_TRUE(Steps(*driver, {"tap Login", kSettle}));
    EXPECT_FALSE(Find(Look(*driver), "LoginScreen").is_null());
    const auto logOffs = CustomEvents(annFolder, "profileOptions");
    ASSERT_EQ(logOffs.size(), 2u) << "the log-out reports the visit once, and nothing follows it";
    EXPECT_EQ(logOffs[1]["profileLogOff"], true);
    EXPECT_EQ(driver->Quit(), 0) << driver->ErrorOutput();
}

TEST_F(BoardsFlow, ABoardWithNoWinsSaysSoAndShowsNoFirstPlace) {
    RegisterAndWin(server->Url(), DeviceFolder("new"), "Neo", 0, 'n');
    auto driver = Start(DeviceFolder("new"));
    ASSERT_TRUE(
        Steps(*driver, {"tap Leaderboards", kSettle, "shot " + (shots / "boards-empty.png").string()}));
    const Json look = Look(*driver);
    EXPECT_EQ(TextOf(look, "noDataAvailableObject"), "Nobody has won on this board yet.");
    EXPECT_EQ(TextIn(look, "leader", "displayName"), "(not shown)");
    EXPECT_EQ(TextOf(look, "playerRank"), "--");
    EXPECT_EQ(TextOf(look, "playerWins"), "Wins: 0");
    EXPECT_EQ(driver->Quit(), 0) << driver->ErrorOutput();
}

TEST_F(BoardsFlow, TheHandOrderBoughtForFiveThousandCoinsIsChosenAndKeptWithTheAccount) {
    std::string userId;
    {
        Device device(server->Url(), DeviceFolder("dee"), std::string(32, 'd'));
        Register(device, "Dee", "Dee@example.com");
        userId = device.backend->UserId().value_or("");
        device.save.SetCoins(6000);
        device.players->ProfileChanged();
        ASSERT_TRUE(RunUntil([&] { return !device.profile->PendingUpload(); }));
    }
    const fs::path deeFolder = folder / "dee";
    auto driver = Start(deeFolder);
    ASSERT_TRUE(Steps(
        *driver, {"tap Options", kSettle, "tap Profile", kSettle, "tap UnlockHandOrder", "advance 0.6"}));
    EXPECT_EQ(TextIn(Look(*driver), "PopupTwoButtonWithTitleOnly", "Title"), "Spend 5000 coins?");
    ASSERT_TRUE(Steps(*driver, {"tap Yes", kSettle, "set handOrder 3", "advance 0.3",
                                "shot " + (shots / "profile-hand-order.png").string()}));
    const Json look = Look(*driver);
    EXPECT_TRUE(Find(look, "UnlockHandOrder").is_null());
    EXPECT_EQ(Find(look, "handOrder").value("value", Json()), "Diamonds, Clubs, Hearts, Spades");
    ASSERT_TRUE(Steps(*driver, {"tap playerName_Text", "advance 0.3", "tap Close", "advance 2"}));

    const Json stored = StoredProfile(*server, "Dee@example.com", userId);
    EXPECT_EQ(stored.value("hand_order", 0), 1) << stored.dump();
    EXPECT_EQ(stored.value("Coins", 0), 1000) << "5,000 of the 6,000 coins paid for it";
    const auto visits = CustomEvents(deeFolder, "profileOptions");
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0]["handOrder"], "DCHS");
    EXPECT_EQ(driver->Quit(), 0) << driver->ErrorOutput();
}

}  // namespace
}  // namespace spades::accounttest
