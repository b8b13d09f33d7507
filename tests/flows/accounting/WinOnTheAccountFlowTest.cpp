// A signed-in player's game through spades-driver against the real server on loopback: the table shows the
// account's chosen skin and card back, the win pays its coins, and the account has them after a restart of
// both the game and the server.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "flows/accounting/AccountingFlow.h"
#include "support/DriverLook.h"
#include "support/DriverProcess.h"
#include "support/DriverSteps.h"
#include "support/QtAwait.h"

namespace {

using accounting::kPastStart;
using accounting::kSettle;
using accounting::kSyncing;
using Json = nlohmann::ordered_json;
using testsupport::DriverProcess;
using testsupport::Look;
using testsupport::Steps;
using testsupport::TextOf;

constexpr auto kEmail = "ann@example.com";
constexpr auto kPassword = "correct-horse-7";
// A skin that turns, and the deck whose back is the teal one.
constexpr auto kChosenTable = "Table04";
constexpr int kChosenDeck = 3;
// Under the first-hand board rule, seed 14 ends the first hand 100 to 30 for the player's side, with the
// player's cards played by the countdown.
constexpr auto kWinningSeed = "seed 14";
constexpr int kLongestGameSeconds = 1500;

std::string CoinLabel(DriverProcess& driver) {
    return TextOf(Look(driver), "MainMenu/Coins");
}

// A picture of the screen to look at beside the intended look, when a folder for them is named.
::testing::AssertionResult Shot(DriverProcess& driver, const char* name) {
    if (const char* shots = std::getenv("SPADES_FLOW_SHOTS")) {
        return Steps(driver, {std::string("shot ") + shots + "/" + name + ".png"});
    }
    return ::testing::AssertionSuccess();
}

class WinOnTheAccount : public accounting::AccountingFlow {
protected:
    // The account's document as the server keeps it, read from the device the account was made on.
    Json Stored(const std::string& path) const {
        platform::ServerConnection connection(server->Url());
        platform::ServerCloudAuth auth(connection, Elsewhere());
        platform::ServerDocumentDatabase db(connection, [&auth] { return auth.Token(); });
        const auto read = spadestest::Await(db.Read(path));
        EXPECT_TRUE(read.ok) << read.error;
        return read.data;
    }
};

TEST_F(WinOnTheAccount, AWinOnTheChosenSkinAndBackPaysItsCoinsAndIsOnTheAccountAfterARestart) {
    const auto device = Device("device");
    // The account's profile has a chosen table skin and card back.
    Json profile = testsupport::AccountProfile("Ann");
    profile["selected_table"] = kChosenTable;
    profile["vip_deck"] = kChosenDeck;
    profile["decks"] = {kChosenDeck};
    profile["tables"] = {{{"id", kChosenTable}}};
    const std::string userId = AccountSignedInOn(device, kEmail, kPassword, profile);
    {
        DriverProcess game({"--server", server->Url()}, device);
        ASSERT_TRUE(Steps(game, {kPastStart, "tap Close", kSyncing}));
        ASSERT_EQ(CoinLabel(game), "1,000") << "the account's profile is applied";
        ASSERT_TRUE(Steps(game, accounting::BoardRuleGame(kWinningSeed)));
        ASSERT_TRUE(Steps(game, {"advance 0.7"}));
        EXPECT_TRUE(Shot(game, "chosen-skin-and-back"));
        ASSERT_TRUE(Steps(game, {"advance 30"}));
        EXPECT_TRUE(Shot(game, "turned-skin"));
        Json summary;
        for (int second = 0; second < kLongestGameSeconds && summary.is_null(); second += 10) {
            ASSERT_TRUE(Steps(game, {"advance 10"}));
            const Json look = Look(game);
            if (TextOf(look, "Results/Panel/header") == "Game Summary") {
                summary = look;
            }
        }
        ASSERT_FALSE(summary.is_null()) << "no game over";
        EXPECT_EQ(TextOf(summary, "Results/Panel/coinsEarned"), "200");
        EXPECT_TRUE(Shot(game, "game-summary"));
        ASSERT_TRUE(Steps(game, {"tap Results/Panel/Close", kSettle, "tap No", "advance 3"}));
        EXPECT_EQ(CoinLabel(game), "1,200");
        EXPECT_EQ(game.Quit(), 0);
    }
    RestartServer();
    const Json stored = Stored("users/" + userId);
    EXPECT_EQ(stored["Coins"], 1200) << "quitting sent the win";
    EXPECT_EQ(stored["LDW"], "1") << "the day's board counted it";
    EXPECT_EQ(stored["selected_table"], kChosenTable);

    DriverProcess again({"--server", server->Url()}, device);
    ASSERT_TRUE(Steps(again, {kPastStart, kSyncing}));
    EXPECT_EQ(CoinLabel(again), "1,200");
    EXPECT_EQ(again.Quit(), 0);
}

}  // namespace
