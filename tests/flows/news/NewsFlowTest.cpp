// The news, the deep links and the sharing as a player meets them, through the driver against the real
// server serving the game's own content.

#include <QImage>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "server/support/ServerProcess.h"
#include "support/DriverLook.h"
#include "support/DriverProcess.h"

namespace {

namespace fs = std::filesystem;
using server::testing::ServerProcess;
using testsupport::DriverProcess;
using testsupport::Find;
using Json = nlohmann::ordered_json;

constexpr auto kPastStart = "advance 3";
constexpr auto kSettle = "advance 1.2";
constexpr auto kPassword = "correct-horse-7";
constexpr int kLongestHandSeconds = 600;

Json Send(DriverProcess& driver, const std::string& command) {
    const auto answer = driver.Send(command);
    EXPECT_TRUE(answer) << command << "\n" << driver.ErrorOutput();
    return answer ? *answer : Json::object();
}

::testing::AssertionResult Steps(DriverProcess& driver, const std::vector<std::string>& commands) {
    for (const std::string& command : commands) {
        const Json answer = Send(driver, command);
        if (!answer.value("ok", false)) {
            return ::testing::AssertionFailure() << "'" << command << "' answered " << answer.dump();
        }
    }
    return ::testing::AssertionSuccess();
}

std::string TextOf(DriverProcess& driver, const std::string& name) {
    const Json seen = Find(Send(driver, "look"), name);
    return seen.is_null() ? "(not shown)" : seen.value("text", "");
}

bool Shows(DriverProcess& driver, const std::string& name) {
    return !Find(Send(driver, "look"), name).is_null();
}

void Shot(DriverProcess& driver, const std::string& name) {
    Send(driver, "shot /tmp/news-flow-" + name + ".png");
}

class NewsFlow : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<ServerProcess>();
        fs::copy(SPADES_CONTENT, server->ContentDir(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        folder = ServerProcess::FreshFolder();
    }
    void TearDown() override { fs::remove_all(folder); }

    // A device past its start, with an account: the news popup that opens by itself and the first-launch
    // explainer closed.
    std::unique_ptr<DriverProcess> StartDevice() {
        auto device =
            std::make_unique<DriverProcess>(std::vector<std::string>{"--server", server->Url()}, folder);
        EXPECT_TRUE(Steps(*device, {kPastStart}));
        EXPECT_EQ(TextOf(*device, "Title0"), "Five Cities After Dark") << "the news opens at start";
        EXPECT_TRUE(Steps(*device, {"tap Announcement/Panel/Close", kSettle, "tap Close", kSettle,
                                    "register Ann ann@example.com correct-horse-7", kSettle}));
        return device;
    }

    std::unique_ptr<ServerProcess> server;
    fs::path folder;
};

// Each key opens its screen on top of whatever is open. The device has an account, so the profile and the
// boards open as for any registered player.
TEST_F(NewsFlow, EveryRouterKeyOpensItsScreen) {
    auto device = StartDevice();
    DriverProcess& driver = *device;
    struct Case {
        const char* key;
        const char* shows;
    };
    const Case cases[] = {
        {"viproom", "VipRoom"},
        {"store", "StoreMenu"},
        {"store.nameplates", "Nameplates"},
        {"store.avatars", "Avatars"},
        {"store.thebank", "BankMenu"},
        {"store.tables", "TableStoreMenu"},
        {"Store.DECKS", "Decks"},
        {"store.frames", "Frames"},
        {"store.moregames", "MoreGamesMenu"},
        {"store.smacktalk", "SmackTalk"},
        {"settings", "OptionsMenu"},
        {"settings.avatarbling", "AvatarBling"},
        {"settings.tutorial", "TutorialMenu"},
        {"settings.tables", "TableSelectionMenu"},
        {"settings.decks", "DecksSelection"},
        {"settings.audio", "AudioMenu"},
        {"settings.houserules", "HouseRulesMenu"},
        {"settings.profile", "ProfileMenu"},
        {"leaders.weekly", "LeaderboardsMenu"},
        {"getfreecoins", "PopupMiniGame"},
    };
    for (const Case& each : cases) {
        ASSERT_TRUE(Steps(driver, {std::string("link ") + each.key, kSettle})) << each.key;
        EXPECT_TRUE(Shows(driver, each.shows)) << each.key << " should show " << each.shows;
    }
    Shot(driver, "router-free-coins");
}

// Keys that name nothing leave the top screen as it is.
TEST_F(NewsFlow, AKeyThatNamesNoScreenOpensNothing) {
    auto device = StartDevice();
    DriverProcess& driver = *device;
    ASSERT_TRUE(Steps(driver, {"link store.tables", kSettle}));
    for (const char* key :
         {" store", "storefront", "store.nothing", "settings.", "leadersboard", "viproom.x"}) {
        ASSERT_TRUE(Steps(driver, {std::string("link ") + key, kSettle}));
        EXPECT_TRUE(Shows(driver, "TableStoreMenu/Close")) << "'" << key << "' opened something";
    }
}

// A second start with a key hands it to the game that holds the data folder, and ends at once.
TEST_F(NewsFlow, ASecondStartWithAKeyReachesTheGameAlreadyRunning) {
    auto device = StartDevice();
    const std::string command = (DriverProcess::Programs() / "spades").string() + " --data-dir " +
                                folder.string() + " store.decks 2>/dev/null";
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 0);
    ASSERT_TRUE(Steps(*device, {kSettle}));
    EXPECT_TRUE(Shows(*device, "Decks")) << device->ErrorOutput();
}

TEST_F(NewsFlow, TheNewsPagesPlaysItsVideoAndFollowsItsLinks) {
    auto device = StartDevice();
    DriverProcess& driver = *device;
    ASSERT_TRUE(Steps(driver, {"tap Announcement", kSettle}));
    EXPECT_EQ(TextOf(driver, "Title0"), "Five Cities After Dark") << "the document is not fetched again";
    Shot(driver, "news-page-0");
    // The switched-off item takes no page: five shown items, and paging wraps both ways.
    ASSERT_TRUE(Steps(driver, {"tap Left", "advance 0.1"}));
    EXPECT_EQ(TextOf(driver, "Title4"), "Say It With A Phrase");
    ASSERT_TRUE(Steps(driver, {"tap Right", "tap Right", "advance 0.1"}));
    EXPECT_EQ(TextOf(driver, "Title1"), "Deal Me In");
    Shot(driver, "news-video-page");

    ASSERT_TRUE(Steps(driver, {"tap Thumbnail", "advance 0.5"}));
    EXPECT_TRUE(Shows(driver, "FullScreenVideo")) << "the picture of a video item plays it";
    // The video plays on the device's own clock; it ends by itself or at a tap.
    bool playing = false;
    for (int tries = 0; tries < 50 && !playing; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        Send(driver, "advance 0.1");
        playing = driver.ErrorOutput().find("can't be played") == std::string::npos &&
                  Shows(driver, "FullScreenVideo");
    }
    EXPECT_TRUE(playing) << driver.ErrorOutput();
    Shot(driver, "news-video");
    ASSERT_TRUE(Steps(driver, {"tap VideoTap", kSettle}));
    EXPECT_FALSE(Shows(driver, "FullScreenVideo"));
    EXPECT_EQ(TextOf(driver, "Title1"), "Deal Me In") << "the popup stays after its video";

    // A page's button with a key closes the news and opens the key's screen.
    ASSERT_TRUE(Steps(driver, {"tap Right", "advance 0.1", "tap More2", kSettle}));
    EXPECT_FALSE(Shows(driver, "Announcement/Panel"));
    EXPECT_TRUE(Shows(driver, "DecksSelection"));

    // A page's button without a key opens its page.
    ASSERT_TRUE(Steps(driver, {"tap Close", kSettle, "tap Announcement", kSettle, "tap More0", kSettle}));
    EXPECT_NE(driver.ErrorOutput().find("/pages/features.html#locations"), std::string::npos);
    EXPECT_FALSE(Shows(driver, "Announcement/Panel"));
}

// A hand's results share their message, and their screenshot lands in the album as a JPEG of the screen
// whose link reaches the sheet with the player's words.
TEST_F(NewsFlow, TheResultsShareTheirMessageAndAScreenshotLandsInTheAlbum) {
    auto device = StartDevice();
    DriverProcess& driver = *device;
    ASSERT_TRUE(Steps(driver, {"seed 14", "tap SinglePlayer", kSettle}));
    // A player with an account is offered the locations first; the quick game is the plain one.
    if (Shows(driver, "Locations/Skip")) {
        ASSERT_TRUE(Steps(driver, {"tap Locations/Skip"}));
    }
    ASSERT_TRUE(Steps(driver, {kPastStart, "tap HouseRulesViewer/Panel/Close", kSettle}));
    // A screen over the table would stop its game for good: a key that comes during a game is dropped.
    ASSERT_TRUE(Steps(driver, {"link store.decks", kSettle}));
    EXPECT_FALSE(Shows(driver, "Decks"));
    bool results = false;
    for (int second = 0; second < kLongestHandSeconds && !results; second += 10) {
        Send(driver, "advance 10");
        results = Shows(driver, "Results/Panel/Share");
    }
    ASSERT_TRUE(results) << "no results";

    ASSERT_TRUE(Steps(driver, {"tap Results/Panel/Share", kSettle}));
    EXPECT_EQ(TextOf(driver, "ShareSheet/Panel/subject"), "Valkrin Game");
    EXPECT_NE(TextOf(driver, "ShareSheet/Panel/text").find("#ValkrinGame"), std::string::npos);
    Shot(driver, "share-sheet-results");
    ASSERT_TRUE(Steps(driver, {"tap ShareSheet/Panel/Close", kSettle, "tap Screenshot", kSettle}));
    EXPECT_TRUE(Shows(driver, "ShareScreenshotScreen"));
    Shot(driver, "screenshot-preview");

    const fs::path album = folder / "Pictures" / "Valkrin";
    std::vector<fs::path> pictures;
    if (fs::exists(album)) {
        for (const auto& file : fs::directory_iterator(album)) {
            pictures.push_back(file.path());
        }
    }
    ASSERT_EQ(pictures.size(), 1U) << album;
    EXPECT_TRUE(pictures[0].filename().string().starts_with("Vk_Game_")) << pictures[0];
    EXPECT_EQ(pictures[0].extension(), ".jpg");
    std::ifstream in(pictures[0], std::ios::binary);
    char magic[3] = {};
    in.read(magic, 3);
    EXPECT_EQ(std::string(magic, 3), "\xFF\xD8\xFF") << "not a JPEG";
    const QImage picture(QString::fromStdString(pictures[0].string()), "JPEG");
    EXPECT_EQ(picture.width(), 1080);
    EXPECT_EQ(picture.height(), 1920);

    ASSERT_TRUE(
        Steps(driver, {"type input Look at this hand", "tap ShareScreenshotScreen/Panel/Share", kSettle}));
    EXPECT_EQ(TextOf(driver, "ShareSheet/Panel/subject"), "Look at this hand");
    EXPECT_EQ(TextOf(driver, "ShareSheet/Panel/text"), "http://127.0.0.1:8470");
    Shot(driver, "share-sheet-screenshot");
    ASSERT_TRUE(Steps(
        driver, {"tap ShareSheet/Panel/Close", kSettle, "tap ShareScreenshotScreen/Panel/Close", kSettle}));
    EXPECT_FALSE(Shows(driver, "ShareScreenshotScreen"));
}

}  // namespace
