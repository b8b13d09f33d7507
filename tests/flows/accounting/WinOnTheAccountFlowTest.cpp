// A signed-in player's game through spades-driver against the real server on loopback: the table shows the
// account's chosen skin and card back, the win pays its coins, and the account has them after a restart of
// both the game and the server.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/ServerCloudAuth.h"
#include "platform/ServerDocumentDatabase.h"
#include "server/support/ServerProcess.h"
#include "support/DriverProcess.h"
#include "support/QtAwait.h"

namespace {

using spadestest::Application;
using spadestest::Await;

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using server::testing::ServerProcess;
using testsupport::DriverProcess;

constexpr auto kEmail = "ann@example.com";
constexpr auto kPassword = "correct-horse-7";
// A skin that turns, and the deck whose back is the teal one.
constexpr auto kChosenTable = "Table04";
constexpr int kChosenDeck = 3;
// Under the first-hand board rule, seed 14 ends the first hand 100 to 30 for the player's side, with the
// player's cards played by the countdown.
constexpr auto kWinningSeed = "seed 14";
constexpr auto kPastStart = "advance 2.5";
constexpr auto kSettle = "advance 1.5";
constexpr auto kSyncing = "advance 4";
constexpr int kLongestGameSeconds = 1500;

// The account, made on another device, with its profile: a chosen table skin and card back.
std::string MakeAccount(const std::string& url, const fs::path& folder) {
    platform::ServerConnection connection(url);
    const fs::path elsewhere = folder / "elsewhere";
    fs::create_directories(elsewhere);
    platform::ServerCloudAuth auth(connection, elsewhere);
    const auto registered = Await(auth.Register(kEmail, kPassword));
    EXPECT_TRUE(registered.Succeeded()) << registered.error;
    const std::string userId = auth.CurrentUser() ? auth.CurrentUser()->userId : "";
    platform::ServerDocumentDatabase db(connection, [&auth] { return auth.Token(); });
    const Json profile{{"display_name", "Ann"},
                       {"location", "Oslo"},
                       {"social_avatar", ""},
                       {"vip_avatar", 0},
                       {"vip_nameplate", 0},
                       {"vip_frame", 0},
                       {"Coins", 1000},
                       {"selected_table", kChosenTable},
                       {"vip_deck", kChosenDeck},
                       {"decks", {kChosenDeck}},
                       {"tables", {{{"id", kChosenTable}}}}};
    EXPECT_TRUE(Await(db.Merge("users/" + userId, profile)).ok);
    return userId;
}

// The game on this device signs in to it, as the login screen would.
void SignInOnTheDevice(const std::string& url, const fs::path& device) {
    platform::ServerConnection connection(url);
    platform::ServerCloudAuth auth(connection, device);
    const auto signedIn = Await(auth.SignIn(kEmail, kPassword));
    EXPECT_TRUE(signedIn.Succeeded()) << signedIn.error;
}

Json Stored(const std::string& url, const fs::path& folder, const std::string& path) {
    platform::ServerConnection connection(url);
    platform::ServerCloudAuth auth(connection, folder / "elsewhere");
    platform::ServerDocumentDatabase db(connection, [&auth] { return auth.Token(); });
    const auto read = Await(db.Read(path));
    EXPECT_TRUE(read.ok) << read.error;
    return read.data;
}

Json Find(const Json& look, const std::string& name) {
    for (const auto& object : look["objects"]) {
        const std::string path = object["path"];
        if (path == name || path.ends_with("/" + name)) {
            return object;
        }
    }
    return nullptr;
}

std::string TextOf(const Json& look, const std::string& name) {
    const Json found = Find(look, name);
    return found.is_object() ? found.value("text", "") : "";
}

void Send(DriverProcess& driver, const std::string& command) {
    const auto answer = driver.Send(command);
    ASSERT_TRUE(answer && (*answer)["ok"].get<bool>())
        << command << ": " << (answer ? answer->dump() : "no answer") << "\n"
        << driver.ErrorOutput();
}

Json Look(DriverProcess& driver) {
    const auto look = driver.Send("look");
    return look ? *look : Json{};
}

std::string CoinLabel(DriverProcess& driver) {
    return TextOf(Look(driver), "MainMenu/Coins");
}

// A picture of the screen to look at beside the intended look, when a folder for them is named.
void Shot(DriverProcess& driver, const char* name) {
    if (const char* shots = std::getenv("SPADES_FLOW_SHOTS")) {
        Send(driver, std::string("shot ") + shots + "/" + name + ".png");
    }
}

class WinOnTheAccount : public testing::Test {
protected:
    QCoreApplication& application = Application();
    fs::path folder = ServerProcess::FreshFolder();
    fs::path device = folder / "device";
    std::unique_ptr<ServerProcess> server =
        std::make_unique<ServerProcess>(std::vector<std::string>{}, folder / "server");
    const std::string port = std::to_string(server->Port());

    WinOnTheAccount() { fs::create_directories(device); }
    ~WinOnTheAccount() override { fs::remove_all(folder); }

    void RestartServer() {
        server.reset();
        server = std::make_unique<ServerProcess>(std::vector<std::string>{"--listen", "127.0.0.1:" + port},
                                                 folder / "server");
    }
};

TEST_F(WinOnTheAccount, AWinOnTheChosenSkinAndBackPaysItsCoinsAndIsOnTheAccountAfterARestart) {
    const std::string userId = MakeAccount(server->Url(), folder);
    SignInOnTheDevice(server->Url(), device);
    {
        DriverProcess game({"--server", server->Url()}, device);
        for (const char* step : {kPastStart, "tap Close", kSyncing}) {
            Send(game, step);
        }
        ASSERT_EQ(CoinLabel(game), "1,000") << "the account's profile is applied";
        for (const char* step :
             {"tap Options", kSettle, "tap Rules", kSettle, "set firstHandBoard on",
              "tap HouseRulesMenu/Close", kSettle, "tap OptionsMenu/Close", kSettle, kWinningSeed,
              "tap SinglePlayer", "advance 3", "tap HouseRulesViewer/Panel/Close", "advance 0.7"}) {
            Send(game, step);
        }
        Shot(game, "chosen-skin-and-back");
        Send(game, "advance 30");
        Shot(game, "turned-skin");
        Json summary;
        for (int second = 0; second < kLongestGameSeconds && summary.is_null(); second += 10) {
            Send(game, "advance 10");
            const Json look = Look(game);
            if (TextOf(look, "Results/Panel/header") == "Game Summary") {
                summary = look;
            }
        }
        ASSERT_FALSE(summary.is_null()) << "no game over";
        EXPECT_EQ(TextOf(summary, "Results/Panel/coinsEarned"), "200");
        Shot(game, "game-summary");
        for (const char* step : {"tap Results/Panel/Close", kSettle, "tap No", "advance 3"}) {
            Send(game, step);
        }
        EXPECT_EQ(CoinLabel(game), "1,200");
        EXPECT_EQ(game.Quit(), 0);
    }
    RestartServer();
    const Json stored = Stored(server->Url(), folder, "users/" + userId);
    EXPECT_EQ(stored["Coins"], 1200) << "quitting sent the win";
    EXPECT_EQ(stored["LDW"], "1") << "the day's board counted it";
    EXPECT_EQ(stored["selected_table"], kChosenTable);

    DriverProcess again({"--server", server->Url()}, device);
    for (const char* step : {kPastStart, kSyncing}) {
        Send(again, step);
    }
    EXPECT_EQ(CoinLabel(again), "1,200");
    EXPECT_EQ(again.Quit(), 0);
}

}  // namespace
