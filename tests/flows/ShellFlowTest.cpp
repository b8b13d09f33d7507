/*
 * Checks what is drawn from the first moment of a run: the splash giving way to the main scene,
 * then every listed popup laid out within its bounds. Both tests start a driver without a server
 * address, advance game time, and read paths and rectangles from a look. Rectangles are x, y,
 * width and height in canvas units, with y growing downwards.
 */
#include <string>

#include <gtest/gtest.h>

#include "support/DriverProcess.h"

namespace {

using testsupport::DriverProcess;

constexpr double kCanvasWidth = 1080;
// The banner takes the lowest 105 units, so a panel may reach down to 1815.
constexpr double kAboveBanner = 1920 - 105;

// Compares whole paths, so "Splash" doesn't match its child "Splash/SplashImage". A parent has to
// be asked for by itself.
bool Shows(const nlohmann::ordered_json& look, const std::string& path) {
    for (const auto& object : look["objects"]) {
        if (object["path"] == path) {
            return true;
        }
    }
    return false;
}

TEST(Splash, ShowsOnePictureForOneAndAHalfSecondsThenTheMainScene) {
    DriverProcess driver;
    // 1.4 seconds is just before the change at 1.5. The 0.2 added later brings the time to 1.6,
    // just after it.
    ASSERT_TRUE(driver.Send("advance 1.4")) << driver.ErrorOutput();
    const auto during = driver.Send("look");
    ASSERT_TRUE(during);
    EXPECT_TRUE(Shows(*during, "Splash/SplashImage")) << during->dump();
    EXPECT_FALSE(Shows(*during, "CanvasUIRoot/DynamicObjects"));
    ASSERT_TRUE(driver.Send("advance 0.2"));
    const auto after = driver.Send("look");
    ASSERT_TRUE(after);
    EXPECT_FALSE(Shows(*after, "Splash")) << after->dump();
    EXPECT_TRUE(Shows(*after, "CanvasUIRoot/DynamicObjects"));
    EXPECT_EQ(driver.Quit(), 0);
}

// Each kind as the game fills it in; a screenshot of each is written to the driver's data folder, and
// every part of the panel stays on the canvas, above the banner, and inside the panel.
TEST(EveryPopupKind, OpensOverTheScreenWithAllItsTextInsideItsPanel) {
    struct Case {
        const char* kind;
        // Title and message, parted by a bar: "SPADES BROKEN!|" has only a title, and "|Video not
        // available at the moment." only a message.
        const char* texts;
    };
    const Case cases[] = {
        {"PopupOneButton", "Not enough coins!|You don't have enough coins"},
        {"PopupTwoButton",
         "Login or Create a profile?|Please login or create a profile to earn coins and use "
         "other features in Valkrin."},
        {"PopupTitleOnly", "SPADES BROKEN!|"},
        {"PopupDescriptionOnly", "|Video not available at the moment."},
        {"PopupTwoButtonWithTitleOnly", "Spend 5,000 coins?|"},
        {"PopupMiniGame", ""},
        {"PopupTitleAndPhrase", "BLIND 6|The other team is going blind!"},
        {"PopupReneg", ""},
        {"PopupHandOver", ""},
        {"PopupCoinsWin", "You've Won: 1,000|"},
        {"PopupWinStreakInfo", ""},
        {"PopupWinStreak2", ""},
        {"PopupWinStreak3", ""},
        {"PopupBoston", ""},
        {"PopupInvite", "PLAYER 3 INVITE|Room Code: 482913"},
        {"PopupVIPThanks", ""},
        {"PopupRenegSpades", ""},
        {"PopupSeasonJackpot", ""},
        {"PopupSeasonGoal",
         "Win Five Games In A Row At The Lakefront Table Before The Week Is Out|Goal Earned!"},
    };
    for (const Case& each : cases) {
        // A new driver for each kind, so no popup lies over an earlier one. The 1.6 seconds that
        // follow take it past the splash.
        DriverProcess driver;
        ASSERT_TRUE(driver.Send("advance 1.6")) << driver.ErrorOutput();
        const auto opened = driver.Send(std::string("popup ") + each.kind + " " + each.texts);
        ASSERT_TRUE(opened && (*opened)["ok"].get<bool>()) << each.kind;
        // Lets the popup finish opening, so that the screenshot and the rectangles show it at
        // rest.
        ASSERT_TRUE(driver.Send("advance 0.5"));
        const auto shot =
            driver.Send("shot " + (driver.DataFolder() / (std::string(each.kind) + ".png")).string());
        ASSERT_TRUE(shot && (*shot)["ok"].get<bool>()) << each.kind;
        const auto look = driver.Send("look");
        ASSERT_TRUE(look);
        const std::string panelPath = std::string("CanvasUIRoot/DynamicObjects/") + each.kind + "/Panel";
        nlohmann::ordered_json panel;
        int parts = 0;
        for (const auto& object : (*look)["objects"]) {
            const std::string path = object["path"];
            if (path == panelPath) {
                panel = object["rect"];
            } else if (path.starts_with(panelPath + "/")) {
                // The panel has to be listed before its parts, because they are measured against
                // its rectangle in this same pass. An ASSERT here ends the test, and the remaining
                // kinds aren't tried.
                ASSERT_TRUE(panel.is_array()) << each.kind;
                const auto& r = object["rect"];
                EXPECT_GE(r[0].get<double>(), panel[0].get<double>()) << path;
                // Right and bottom edges are position plus size. A panel of [90, 500, 900, 600]
                // lets its parts reach x 990 and y 1100. These are EXPECTs, so one run reports all
                // the parts that stick out.
                EXPECT_LE(r[0].get<double>() + r[2].get<double>(),
                          panel[0].get<double>() + panel[2].get<double>())
                    << path;
                EXPECT_LE(r[1].get<double>() + r[3].get<double>(),
                          panel[1].get<double>() + panel[3].get<double>())
                    << path;
                ++parts;
            }
        }
        // Still null if no object had the panel's exact path, in which case the loop has compared
        // nothing.
        ASSERT_TRUE(panel.is_array()) << each.kind << " shows no panel: " << look->dump();
        EXPECT_GE(panel[0].get<double>(), 0) << each.kind;
        EXPECT_LE(panel[0].get<double>() + panel[2].get<double>(), kCanvasWidth) << each.kind;
        EXPECT_GE(panel[1].get<double>(), 0) << each.kind;
        EXPECT_LE(panel[1].get<double>() + panel[3].get<double>(), kAboveBanner) << each.kind;
        // Without this count a bare panel would pass, since the checks in the loop run only for
        // parts that exist.
        EXPECT_GT(parts, 0) << each.kind << " shows nothing on its panel";
        EXPECT_EQ(driver.Quit(), 0) << each.kind;
    }
}

}  // namespace
