/*
 * Plays the game through a driver process connected to a local server, and checks that places
 * unlock, coins move and ads appear when they should. The fixture gives the server the game's
 * content, starts the driver on a fresh folder and closes the opening news, so a test begins at
 * the main menu. From there a test taps, advances game time, and then looks at the visible
 * objects, which it finds by the tail of their path. An effect that takes time needs its advance
 * before the look, or the old screen is read.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "server/support/ServerProcess.h"
#include "support/DriverProcess.h"

namespace {

using testsupport::DriverProcess;

// A whole driver command, sent as it stands. Three seconds of game time outlast the splash
// picture, which stays for one and a half.
constexpr auto kPastStart = "advance 3";
constexpr auto kSettle = "advance 1.5";
// Past the end of a rewarded video's countdown.
constexpr auto kWholeVideo = "advance 17";

// Takes a fresh snapshot of the screen on every call, so two calls can differ once a command has
// been sent between them.
nlohmann::ordered_json Look(DriverProcess& driver) {
    const auto look = driver.Send("look");
    return look ? *look : nlohmann::ordered_json{};
}

// The visible objects whose path ends in `name`.
std::vector<nlohmann::ordered_json> FindAll(const nlohmann::ordered_json& look, const std::string& name) {
    std::vector<nlohmann::ordered_json> found;
    for (const auto& object : look["objects"]) {
        const std::string path = object["path"];
        // The added slash makes the match start at a whole path segment: "Close" finds
        // "Panel/Close" but not "Panel/AutoClose". A name may span several segments, such as
        // "mainObject/title".
        if (path == name || path.ends_with("/" + name)) {
            found.push_back(object);
        }
    }
    return found;
}

std::string TextOf(DriverProcess& driver, const std::string& name) {
    const auto found = FindAll(Look(driver), name);
    return found.empty() ? std::string("<none>") : found.front()["text"].get<std::string>();
}

bool Shows(DriverProcess& driver, const std::string& name) {
    return !FindAll(Look(driver), name).empty();
}

// A failed ASSERT returns from this helper alone and the calling test runs on, so one refused
// command can be followed by further failures. The first one reported is the one to read.
void Send(DriverProcess& driver, const std::string& command) {
    const auto answer = driver.Send(command);
    ASSERT_TRUE(answer && (*answer)["ok"].get<bool>())
        << command << ": " << (answer ? answer->dump() : "no answer") << "\n"
        << driver.ErrorOutput();
}

// A file that can't be opened gives an empty string, so a later search in it fails as an
// expectation.
std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The real server with the game's own content, and one device of a signed-up player on it.
class PlacesFlow : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy(
            SPADES_CONTENT, server.ContentDir(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        folder = server::testing::ServerProcess::FreshFolder();
        // The temporary stream closes at the end of this statement, so the settings are on disk
        // before the driver is started on the folder.
        std::ofstream(folder / "settings.json") << R"({"FirstTimeLaunchApp": 1})";
        driver = std::make_unique<DriverProcess>(std::vector<std::string>{"--server", server.Url()}, folder);
        Send(*driver, kPastStart);
        // The game's own news opens over the menu at start.
        Send(*driver, "tap Announcement/Panel/Close");
        // Gives the news panel time to go before a test taps the menu under it.
        Send(*driver, "advance 0.7");
    }
    void TearDown() override {
        // The driver is still null if SetUp threw before creating it, and there is nothing to quit
        // then.
        if (driver) {
            EXPECT_EQ(driver->Quit(), 0);
        }
        // With an error code given, a folder that can't be removed doesn't throw out of the
        // teardown.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    void SignUp() {
        Send(*driver, "register Player flow-player@example.org Long-enough-secret-1");
        Send(*driver, kSettle);
    }

    // Members are destroyed in reverse order, so the driver goes before the server it talks to.
    // Keep the server declared first.
    server::testing::ServerProcess server;
    std::filesystem::path folder;
    std::unique_ptr<DriverProcess> driver;
};

// A new account's coins reach the second city: 1,000 against its 500 to unlock and 250 a game.
TEST_F(PlacesFlow, ANewPlayerUnlocksTheSecondCityAndPlaysItUnderItsRules) {
    SignUp();
    Send(*driver, "tap SinglePlayer");
    Send(*driver, kSettle);
    ASSERT_TRUE(Shows(*driver, "Locations")) << driver->ErrorOutput();
    // Several cards can be visible at once, so one matching title among them is enough.
    bool lasVegas = false;
    for (const auto& title : FindAll(Look(*driver), "mainObject/title")) {
        lasVegas = lasVegas || title["text"] == "Las Vegas";
    }
    EXPECT_TRUE(lasVegas) << "the carousel opens on the second card";
    Send(*driver, "tap Unlock");
    Send(*driver, "advance 3.2");
    // The same button is tapped twice: the first tap unlocks and, after the wait, changes its
    // label; the second brings up the panel with the wins.
    EXPECT_EQ(TextOf(*driver, "Unlock"), "HIT THE STRIP!");
    Send(*driver, "tap Unlock");
    Send(*driver, "advance 0.2");
    EXPECT_EQ(TextOf(*driver, "unlockedPanel/wins"), "0/5");
    Send(*driver, "tap Play");
    Send(*driver, kSettle);
    EXPECT_TRUE(Shows(*driver, "DynamicObjects/GameSimulation")) << driver->ErrorOutput();
    const std::string custom = Slurp(driver->DataFolder() / "analytics-custom.jsonl");
    EXPECT_NE(custom.find(R"("singlePlayerLocation":"Las Vegas")"), std::string::npos) << custom;
    // 750 is the 1,000 of a new account less the 250 for one game. The 500 for the unlock is a
    // balance to reach and isn't taken; otherwise 250 would be left.
    EXPECT_NE(custom.find(R"("coinbalance":750)"), std::string::npos) << "the fee is paid: " << custom;
}

// The bank's coin game over the local ad service: a video closed early offers the same try again, one
// watched pays, one that isn't there says so, and a late one still pays once watched.
TEST_F(PlacesFlow, TheBankPaysForAWatchedVideoAndNothingForOneClosedOrMissing) {
    Send(*driver, "seed 11");
    Send(*driver, "tap Bank");
    Send(*driver, kSettle);
    // No account is signed up here, so the count starts at zero. The later comparison with the
    // prize relies on that.
    ASSERT_EQ(TextOf(*driver, "BankMenu/Coins"), "0");
    Send(*driver, "tap GetMoreCoins");
    Send(*driver, kSettle);
    Send(*driver, "tap Yes");
    // Two seconds are well short of the countdown, so the close that follows counts as leaving
    // early.
    Send(*driver, "advance 2");
    Send(*driver, "tap RewardedVideo/Close");
    Send(*driver, kSettle);
    EXPECT_EQ(TextOf(*driver, "PopupMiniGame/Panel/Title"), "FREE COINS!") << "the same try, offered again";
    EXPECT_EQ(TextOf(*driver, "BankMenu/Coins"), "0");

    Send(*driver, "tap Yes");
    Send(*driver, kWholeVideo);
    Send(*driver, "tap RewardedVideo/Close");
    Send(*driver, kSettle);
    const std::string won = TextOf(*driver, "PopupCoinsWin/Panel/Title");
    ASSERT_TRUE(won.starts_with("You've Won: ")) << won;
    // The prize is read from the title, so the test doesn't fix its amount. "You've Won: 1,000"
    // leaves "1,000", the same grouped form that the bank shows, and the two can be compared as
    // text.
    std::string prize = won.substr(std::string("You've Won: ").size());
    Send(*driver, "tap Yes");
    Send(*driver, kSettle);
    EXPECT_EQ(TextOf(*driver, "BankMenu/Coins"), prize);

    Send(*driver, "ads video off");
    // After a win the coin game may or may not be on offer again, so the button is tapped only
    // when the popup isn't already there.
    if (!Shows(*driver, "PopupMiniGame")) {
        Send(*driver, "tap GetMoreCoins");
        Send(*driver, kSettle);
    }
    Send(*driver, "tap Yes");
    Send(*driver, kSettle);
    EXPECT_EQ(TextOf(*driver, "PopupDescriptionOnly/Panel/Message"), "Video not available at the moment.");
    Send(*driver, "advance 4");
    EXPECT_FALSE(Shows(*driver, "PopupDescriptionOnly")) << "the notice closes by itself";

    Send(*driver, "ads video late");
    Send(*driver, "tap GetMoreCoins");
    Send(*driver, kSettle);
    Send(*driver, "tap Yes");
    Send(*driver, "advance 1.8");
    EXPECT_TRUE(Shows(*driver, "PopupMiniGame")) << "offered again while the video was late";
    // Yes isn't tapped again: the video asked for earlier opens by itself during this wait and
    // runs to its end.
    Send(*driver, kWholeVideo);
    Send(*driver, "tap RewardedVideo/Close");
    Send(*driver, kSettle);
    EXPECT_TRUE(TextOf(*driver, "PopupCoinsWin/Panel/Title").starts_with("You've Won: "));
}

TEST_F(PlacesFlow, TheGoalsOpenOnceTheIntroductionsVideoHasBeenWatched) {
    Send(*driver, "tap Goals");
    Send(*driver, kSettle);
    ASSERT_TRUE(Shows(*driver, "DynamicObjects/GoalInstructions"));
    Send(*driver, "tap Watch");
    // Less than the countdown, so this first viewing must not unlock anything.
    Send(*driver, "advance 3");
    Send(*driver, "tap RewardedVideo/Close");
    Send(*driver, kSettle);
    EXPECT_TRUE(Shows(*driver, "DynamicObjects/GoalInstructions")) << "closed early, nothing unlocks";
    Send(*driver, "tap Watch");
    Send(*driver, kWholeVideo);
    Send(*driver, "tap RewardedVideo/Close");
    Send(*driver, kSettle);
    EXPECT_FALSE(Shows(*driver, "DynamicObjects/GoalInstructions"));
    EXPECT_EQ(FindAll(Look(*driver), "GoalRow/title").size() > 0, true);
    // The goals are closed and opened again to show that the unlock lasts beyond the screen that
    // followed the video.
    Send(*driver, "tap Goals/Close");
    Send(*driver, kSettle);
    Send(*driver, "tap Goals");
    Send(*driver, kSettle);
    EXPECT_TRUE(Shows(*driver, "DynamicObjects/Goals")) << "unlocked, the button opens the goals themselves";
}

// Leaving the table shows the game's own interstitial, over everything and the banner's strip too,
// only while the VIP room's full-screen ads are on.
TEST_F(PlacesFlow, LeavingTheTableShowsAnInterstitialOnlyWithFullScreenAdsOn) {
    // Both passes run in one driver, the second from the menu that the first returned to. That is
    // why the last check of the loop is an ASSERT.
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "full-screen ads on" : "off");
        Send(*driver, "tap VIP");
        Send(*driver, kSettle);
        Send(*driver, std::string("set fullscreenAds ") + (on ? "on" : "off"));
        Send(*driver, "tap VipRoom/Close");
        Send(*driver, kSettle);
        Send(*driver, "tap SinglePlayer");
        Send(*driver, kSettle);
        // Starting a game can bring up the locations or a question with two buttons. Either is
        // declined so that the table opens.
        if (Shows(*driver, "Locations/Skip")) {
            Send(*driver, "tap Locations/Skip");
        } else if (Shows(*driver, "PopupTwoButton/Panel/No")) {
            Send(*driver, "tap PopupTwoButton/Panel/No");
        }
        Send(*driver, "advance 3");
        Send(*driver, "tap HouseRulesViewer/Panel/Close");
        Send(*driver, kSettle);
        Send(*driver, "tap PauseButton");
        Send(*driver, "advance 1");
        Send(*driver, "tap PauseMenu/Panel/Exit");
        Send(*driver, "advance 1");
        Send(*driver, "tap PopupTwoButtonWithTitleOnly/Panel/Yes");
        Send(*driver, kSettle);
        // Compares with the setting itself, so the pass with ads off fails if an interstitial
        // appears.
        EXPECT_EQ(Shows(*driver, "CanvasUIRoot/Interstitial"), on);
        if (on) {
            Send(*driver, "tap Interstitial/Close");
        }
        Send(*driver, kSettle);
        ASSERT_TRUE(Shows(*driver, "SinglePlayer")) << "back at the menu";
    }
}

}  // namespace
