// A location as a player climbs it through the game, over the real server: unlocked with a new account's
// coins under last week's mayor, a game abandoned and one lost (each a loss that keeps its fee), then a
// won game that finishes the step, with its prize and its gift table on the account.

#include <chrono>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "server/support/TestClient.h"
#include "services/CloudLeaderboard.h"
#include "services/accounts/AccountDevice.h"
#include "support/DriverLook.h"
#include "support/DriverProcess.h"
#include "support/DriverSteps.h"

namespace spades::accounttest {
namespace {

using testsupport::Look;

using testsupport::DriverProcess;
using testsupport::Steps;
using Json = nlohmann::ordered_json;

constexpr auto kAfterSplash = "advance 3";
constexpr auto kSettle = "advance 1.5";
constexpr auto kCity = "Las Vegas";
constexpr int kCityId = 1;
constexpr auto kGiftTitle = "Sunset Strip";
constexpr auto kGiftId = "Table08";
// Under the table's rules below, seed 14 wins the game in its first hand and seed 3 loses it.
constexpr auto kWinningSeed = "seed 14";
constexpr auto kLosingSeed = "seed 3";
constexpr int kLongestGameSeconds = 900;

// Las Vegas as served, but one win finishes it and it plays the house rules under which the seeds above
// settle the game in one hand.
constexpr auto kQuickRules =
    "<houseRules><SetScore>250</SetScore><DoubleSet>HALF</DoubleSet><Boston>N</Boston>"
    "<FirstHandBoard>Y</FirstHandBoard><Timer>Y</Timer><FirstHandOpen>Y</FirstHandOpen>"
    "<SpadesLead>Y</SpadesLead><Bags>Y</Bags><TenForTwo>N</TenForTwo><Blinds>Y</Blinds>"
    "<PowerClock>N</PowerClock></houseRules>";

void ServeQuickLasVegas(const fs::path& content) {
    fs::copy(SPADES_CONTENT, content, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const fs::path document = content / "locations" / "LasVegas.xml";
    std::string text = ReadAll(document);
    text = std::regex_replace(text, std::regex("<wins>5</wins>"), "<wins>1</wins>");
    text = std::regex_replace(text, std::regex("<houseRules>[^]*</houseRules>"), kQuickRules);
    std::ofstream(document, std::ios::trunc) << text;
}

// Last week's board of the city, with one player on it: the mayor the card names.
void ElectMayor(const ServerProcess& server, const std::string& name) {
    const server::testing::TestClient client({.port = server.Port()});
    const auto player = server::testing::Register(client, "mayor@example.com");
    const auto lastWeek =
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()) - std::chrono::days(7);
    const std::string document = "/db/location_" + std::to_string(kCityId) + "_leaderboard/" +
                                 CloudLeaderboard::GetYearWeekCombined(lastWeek);
    LeaderboardPlayerInfo mayor;
    mayor.UserId = player.userId;
    mayor.UserName = name;
    mayor.DisplayName = name;
    mayor.Platform = "iOS";
    mayor.Wins = 9;
    const auto written = client.Send(
        "PUT", document, Json{{"data", {{"players", {mayor.ToDictionary()}}}}}.dump(), player.token);
    ASSERT_EQ(written.status, 200) << written.body;
}

// The text of the first visible object whose path ends in `name`.
std::string TextOf(const Json& look, const std::string& name) {
    return testsupport::TextOf(look, name, testsupport::kNotShown);
}

// The text of `name` on the carousel's card of the city.
std::string OnTheCard(const Json& look, const std::string& name) {
    std::string card;
    for (const Json& object : look["objects"]) {
        const std::string path = object["path"];
        if (path.ends_with("/LocationCard/mainObject/title")) {
            card = object.value("text", "");
        } else if (card == kCity && path.ends_with("/" + name)) {
            return object.value("text", "");
        }
    }
    return "(not shown)";
}

struct GameEnd {
    std::string verdict;     // the popup's title: "YOU WIN!", "YOU LOSE!" or "TIE!"
    std::string giftNotice;  // the message under "Table Unlocked!", "" when none showed
};

// Plays the city's game at the table to its summary, watching the popups on the way, and leaves it.
GameEnd PlayToTheEnd(DriverProcess& driver) {
    GameEnd end;
    bool over = false;
    for (int second = 0; second < kLongestGameSeconds && !over; second += 2) {
        driver.Send("advance 2");
        const Json look = Look(driver);
        const std::string title = TextOf(look, "Panel/Title");
        if (title == "YOU WIN!" || title == "YOU LOSE!" || title == "TIE!") {
            end.verdict = title;
        } else if (title == "Table Unlocked!") {
            end.giftNotice = TextOf(look, "Panel/Message");
        }
        over = TextOf(look, "Results/Panel/header") == "Game Summary";
    }
    EXPECT_TRUE(over) << "no game summary";
    EXPECT_TRUE(Steps(driver, {"tap Results/Panel/Close", kSettle, "tap No", "advance 3"}));
    return end;
}

class LocationLadderFlow : public AccountTest {};

TEST_F(LocationLadderFlow, ACityIsUnlockedLostAbandonedAndWonThroughToItsGiftTableUnderItsMayor) {
    ServeQuickLasVegas(server->ContentDir());
    ElectMayor(*server, "Bo");
    const fs::path device = DeviceFolder("player");
    std::ofstream(device / "settings.json") << R"({"FirstTimeLaunchApp": 1})";
    DriverProcess driver({"--server", server->Url()}, device);
    // The game's own news opens over the menu at start.
    ASSERT_TRUE(Steps(driver, {kAfterSplash, "tap Announcement/Panel/Close", "advance 0.7",
                               "register Player player@example.org Long-enough-secret-1", kSettle,
                               "tap SinglePlayer", kSettle}));
    Json look = Look(driver);
    EXPECT_EQ(OnTheCard(look, "mainObject/mayor"), "Bo") << "last week's winner is the mayor";
    ASSERT_TRUE(Steps(driver, {"tap Unlock", "advance 3.2", "tap Unlock", "advance 0.2"}));
    EXPECT_EQ(OnTheCard(Look(driver), "unlockedPanel/wins"), "0/1");

    // Left at the pause menu: the fee stays paid and the game counts as lost.
    ASSERT_TRUE(Steps(driver, {"tap Play", "advance 3", "tap HouseRulesViewer/Panel/Close", kSettle,
                               "tap PauseButton", "advance 1", "tap PauseMenu/Panel/Exit", "advance 1",
                               "tap PopupTwoButtonWithTitleOnly/Panel/Yes", kAfterSplash}));
    EXPECT_EQ(TextOf(Look(driver), "MainMenu/Coins"), "750") << "abandoned";

    ASSERT_TRUE(Steps(driver, {"tap SinglePlayer", kSettle, kLosingSeed, "tap Play", "advance 3",
                               "tap HouseRulesViewer/Panel/Close"}));
    EXPECT_EQ(PlayToTheEnd(driver).verdict, "YOU LOSE!");
    EXPECT_EQ(TextOf(Look(driver), "MainMenu/Coins"), "500") << "lost";

    ASSERT_TRUE(Steps(driver, {"tap SinglePlayer", kSettle}));
    EXPECT_EQ(OnTheCard(Look(driver), "unlockedPanel/wins"), "0/1");
    ASSERT_TRUE(Steps(driver, {kWinningSeed, "tap Play", "advance 3", "tap HouseRulesViewer/Panel/Close"}));
    const GameEnd won = PlayToTheEnd(driver);
    EXPECT_EQ(won.verdict, "YOU WIN!");
    EXPECT_EQ(won.giftNotice, kGiftTitle);
    // 500, less the fee of 250, with the win's 200 and the city's prize of 750.
    EXPECT_EQ(TextOf(Look(driver), "MainMenu/Coins"), "1,200") << "won";
    ASSERT_TRUE(Steps(driver, {"tap SinglePlayer", kSettle}));
    look = Look(driver);
    EXPECT_EQ(OnTheCard(look, "unlockedPanel/finishedCounter"), "1");
    EXPECT_EQ(OnTheCard(look, "unlockedPanel/wins"), "0/1") << "a finished step starts again";
    EXPECT_EQ(driver.Quit(), 0);

    const server::testing::TestClient client({.port = server->Port()});
    const auto signIn =
        client.Post("/auth/sign-in", {{"email", "player@example.org"}, {"password", "Long-enough-secret-1"}});
    ASSERT_EQ(signIn.status, 200) << signIn.body;
    const std::string userId = signIn.json["user"]["userId"];
    const Json profile = client.Get("/db/users/" + userId, signIn.json["token"]).json["data"];
    EXPECT_EQ(profile["Coins"], 1200);
    EXPECT_NE(profile["tables"].dump().find(kGiftId), std::string::npos) << profile.dump();
    // The abandoned game and the lost one each counted as a loss, the won one finished the step.
    const Json progress{{"w", "0"}, {"f", "1"}, {"u", "1"}, {"W", "1"}, {"L", "2"}};
    EXPECT_EQ(profile["Locations"]["L" + std::to_string(kCityId)], progress) << profile.dump();
}

}  // namespace
}  // namespace spades::accounttest
