// The table store as a player meets it: a purchase takes the coins and the table together or neither,
// and the next start finds both as they were left.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/AppPrefs.h"
#include "support/DriverLook.h"
#include "support/DriverProcess.h"

namespace {

using testsupport::ButtonOfTile;
using testsupport::DriverProcess;
using testsupport::Find;
using Json = nlohmann::ordered_json;

// A server address that answers nothing, so that the packaged catalogue is the one shown.
constexpr auto kNoServer = "http://127.0.0.1:9";
constexpr auto kSettle = "advance 1.2";
constexpr auto kTable = "Emerald Club";  // 1,000 coins in the packaged catalogue
constexpr auto kTableId = "Table07";

Json Send(DriverProcess& driver, const std::string& command) {
    const auto answer = driver.Send(command);
    EXPECT_TRUE(answer) << command << "\n" << driver.ErrorOutput();
    return answer ? *answer : Json::object();
}

void Steps(DriverProcess& driver, const std::vector<std::string>& commands) {
    for (const std::string& command : commands) {
        const Json answer = Send(driver, command);
        ASSERT_TRUE(answer.value("ok", false)) << "'" << command << "' answered " << answer.dump();
    }
}

std::string CoinsShown(DriverProcess& driver) {
    const Json seen = Find(Send(driver, "look"), "TableStoreMenu/Coins");
    return seen.is_null() ? "" : seen.value("text", "");
}

class StoreFlow : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("store-flow-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // A device whose save holds this many coins, and nothing else.
    std::filesystem::path Device(const std::string& name, std::int32_t coins) const {
        const auto device = folder / name;
        std::filesystem::create_directories(device);
        spades::AppPrefs prefs(device, {});
        prefs.SetInt("coins", coins);
        prefs.Flush();
        return device;
    }

    static void OpenTableStore(DriverProcess& driver, bool firstStart) {
        Steps(driver, {"advance 3"});
        if (firstStart) {
            Steps(driver, {"tap Close", kSettle});  // the push explainer of a first start
        }
        Steps(driver, {"tap Store", kSettle, "tap Tables", kSettle});
    }

    std::filesystem::path folder;
};

TEST_F(StoreFlow, APurchaseTakesTheCoinsAndTheTableTogetherAndTheNextStartFindsBoth) {
    struct Case {
        const char* name;
        std::int32_t coins;
        std::vector<const char*> answers;  // the popup's buttons, tapped one right after the other
        const char* title;
        const char* coinsAfter;
        bool owned;
    };
    const Case cases[] = {
        {"one coin short", 999, {"Yes"}, "Not enough coins!", "999", false},
        {"exactly enough", 1000, {"Yes"}, "Spend 1,000 coins?", "0", true},
        {"declined", 1000, {"No"}, "Spend 1,000 coins?", "1,000", false},
        {"tapped twice", 2500, {"Yes", "Yes"}, "Spend 1,000 coins?", "1,500", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto device = Device(each.name, each.coins);
        const auto killed = folder / (std::string(each.name) + " killed");
        {
            DriverProcess driver({"--server", kNoServer}, device);
            OpenTableStore(driver, true);
            const auto purchase = ButtonOfTile(Send(driver, "look"), kTable, "purchaseButton");
            ASSERT_TRUE(purchase) << "no price on the tile";
            const std::string tap = "tap purchaseButton " + std::to_string(*purchase);
            Steps(driver, {tap});
            Send(driver, tap);  // a second tap lands on the popup that the first opened
            Steps(driver, {"advance 0.5"});
            // The popup's title, not the store's heading under it.
            EXPECT_EQ(Find(Send(driver, "look"), "Panel/Title").value("text", ""), each.title);
            for (const char* answer : each.answers) {
                Send(driver, std::string("tap ") + answer);
            }
            Steps(driver, {kSettle});
            EXPECT_EQ(CoinsShown(driver), each.coinsAfter);
            EXPECT_EQ(ButtonOfTile(Send(driver, "look"), kTable, "selectButton").has_value(), each.owned);
            // What the device holds now is what a kill would leave: the purchase's own write must already
            // hold everything.
            std::filesystem::create_directories(killed);
            for (const char* file : {"AppPrefs.bin", "settings.json"}) {
                std::filesystem::copy_file(device / file, killed / file);
            }
        }
        DriverProcess next({"--server", kNoServer}, killed);
        OpenTableStore(next, false);
        EXPECT_EQ(CoinsShown(next), each.coinsAfter) << "after a restart";
        const Json look = Send(next, "look");
        EXPECT_EQ(ButtonOfTile(look, kTable, "selectButton").has_value(), each.owned) << "after a restart";
        EXPECT_EQ(ButtonOfTile(look, kTable, "purchaseButton").has_value(), !each.owned) << "after a restart";
        next.Quit();
        EXPECT_EQ(spades::AppPrefs(killed, {}).GetString("savedPlayer").value_or("").find(kTableId) !=
                      std::string::npos,
                  each.owned);
    }
}

}  // namespace

namespace {

// Avatar 15 of the built-in catalogue takes fifteen rewarded videos of fifteen seconds each.
constexpr auto kAvatarRow = "Item15";
constexpr int kAvatarVideos = 15;

std::string AvatarPrice(DriverProcess& driver) {
    const Json seen = Find(Send(driver, "look"), std::string(kAvatarRow) + "/purchaseButton");
    return seen.is_null() ? "" : seen.value("text", "");
}

TEST_F(StoreFlow, EveryWatchedVideoCountsTowardsAnAvatarAndOneClosedEarlyOrMissingCountsNothing) {
    const auto device = Device("videos", 0);
    {
        DriverProcess driver({"--server", kNoServer}, device);
        Steps(driver, {"advance 3", "tap Close", kSettle, "tap Store", kSettle, "tap Avatars", kSettle});
        ASSERT_EQ(AvatarPrice(driver), "15");
        Steps(driver, {std::string("tap ") + kAvatarRow + "/purchaseButton", "advance 3",
                       "tap RewardedVideo/Close", kSettle});
        EXPECT_EQ(AvatarPrice(driver), "15") << "closed early";
        Steps(driver, {"ads video off", std::string("tap ") + kAvatarRow + "/purchaseButton", kSettle});
        EXPECT_TRUE(Find(Send(driver, "look"), "RewardedVideo").is_null()) << "no video to show";
        EXPECT_EQ(AvatarPrice(driver), "15") << "no video to show";
        // A video that opens late counts once watched, like one that opens at once.
        for (int video = 1; video <= kAvatarVideos; ++video) {
            Steps(driver, {video == 1 ? "ads video late" : "ads video on",
                           std::string("tap ") + kAvatarRow + "/purchaseButton", "advance 2", "advance 16",
                           "tap RewardedVideo/Close", kSettle});
            if (video == 1) {
                EXPECT_EQ(AvatarPrice(driver), "14") << "a late video";
            }
        }
        const Json look = Send(driver, "look");
        EXPECT_TRUE(Find(look, std::string(kAvatarRow) + "/purchaseButton").is_null());
        EXPECT_EQ(Find(look, std::string(kAvatarRow) + "/selectButton").value("text", ""), "Watched");
        std::filesystem::copy_file(device / "AppPrefs.bin", folder / "AppPrefs.bin");
    }
    // The save as a kill right after the last video would leave it.
    const auto killed = folder / "videos killed";
    std::filesystem::create_directories(killed);
    std::filesystem::copy_file(folder / "AppPrefs.bin", killed / "AppPrefs.bin");
    std::filesystem::copy_file(device / "settings.json", killed / "settings.json");
    DriverProcess next({"--server", kNoServer}, killed);
    Steps(next, {"advance 3", "tap Store", kSettle, "tap Avatars", kSettle});
    EXPECT_EQ(Find(Send(next, "look"), std::string(kAvatarRow) + "/selectButton").value("text", ""),
              "Watched");
}

}  // namespace
