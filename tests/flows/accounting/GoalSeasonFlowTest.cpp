// The goal season on a signed-in account, through spades-driver against the real server on loopback: the
// last goal is earned at the table, claimed once, re-armed by a video, and the season's jackpot is paid
// once, on this run and after a restart.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "flows/accounting/AccountingFlow.h"
#include "support/DriverLook.h"
#include "support/DriverProcess.h"
#include "support/DriverSteps.h"

namespace {

using accounting::kPastStart;
using accounting::kSettle;
using accounting::kSyncing;
using Json = nlohmann::ordered_json;
using testsupport::DriverProcess;
using testsupport::Find;
using testsupport::Look;
using testsupport::Steps;

constexpr auto kEmail = "gia@example.com";
constexpr auto kPassword = "correct-horse-8";
constexpr auto kWholeVideo = "advance 17";
// Under the first-hand board rule, seed 1 leaves the player's side far enough behind after two hands to
// be offered a blind bid.
constexpr auto kSeed = "seed 1";
constexpr int kLongestGameSeconds = 6000;
constexpr std::size_t kGoals = 10;
constexpr std::size_t kBlind6 = 5;
constexpr auto kBlind6Title = "Blind 6";
constexpr int kStartingCoins = 1000;
constexpr int kBlind6Reward = 600;
constexpr int kJackpot = 250000;

// The season as an account that has earned and claimed every goal but "Blind 6" keeps it.
Json AllButBlind6() {
    Json completed = Json::array();
    Json goals = Json::array();
    for (std::size_t goal = 0; goal < kGoals; ++goal) {
        const char* done = goal == kBlind6 ? "0" : "1";
        completed.push_back(done);
        goals.push_back({{"c", done}, {"r", done}});
    }
    return {{"HIP", "1"}, {"S0", {{"F", "0"}, {"J", "0"}, {"C", completed}, {"G", goals}}}};
}

std::string TextOf(const Json& look, const std::string& name) {
    return testsupport::TextOf(look, name, testsupport::kNotShown);
}

int CoinsOf(std::string text) {
    std::erase(text, ',');
    return text.empty() ? -1 : std::stoi(text);
}

std::string Coins(int coins) {
    const std::string digits = std::to_string(coins);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[i];
    }
    return grouped;
}

// A button of the goals screen's row titled `title`, as the look shows it; the rows are alike, so the
// button is pressed where it shows, as a player would. Null when the row shows no such button.
struct RowButton {
    Json seen;
    std::vector<std::string> Press() const {
        const Json& rect = seen["rect"];
        const int x = static_cast<int>(rect[0].get<double>() + rect[2].get<double>() / 2);
        const int y = static_cast<int>(rect[1].get<double>() + rect[3].get<double>() / 2);
        return {"down " + std::to_string(x) + " " + std::to_string(y), "up"};
    }
};

RowButton ButtonOfRow(const Json& look, const std::string& title, const std::string& name) {
    std::string row;
    for (const Json& object : look["objects"]) {
        const std::string path = object["path"];
        if (path.ends_with("/GoalRow/title")) {
            row = object.value("text", "");
        } else if (row == title && path.ends_with("/GoalRow/" + name)) {
            return {object};
        }
    }
    return {};
}

// Opens the goals screen with the row of "Blind 6" whole in the list's view: a tap on the title of the row
// after it scrolls it up, as a player's would.
void OpenGoals(DriverProcess& driver) {
    EXPECT_TRUE(
        Steps(driver, {"tap Goals", kSettle, "tap title " + std::to_string(kBlind6 + 1), "advance 0.5"}));
}

// The wallet as the main menu shows it, seen between two visits of the goals screen.
std::string CoinsBesideTheGoals(DriverProcess& driver) {
    EXPECT_TRUE(Steps(driver, {"tap Goals/Close", kSettle}));
    const std::string coins = TextOf(Look(driver), "MainMenu/Coins");
    OpenGoals(driver);
    return coins;
}

class GoalSeason : public accounting::AccountingFlow {};

TEST_F(GoalSeason, TheLastGoalIsEarnedAtTheTableClaimedOnceReArmedAndTheJackpotIsPaidOnce) {
    const auto device = Device("device");
    Json profile = testsupport::AccountProfile("Gia", kStartingCoins);
    profile["Goals"] = AllButBlind6();
    AccountSignedInOn(device, kEmail, kPassword, profile);
    int coinsAtTheEnd = 0;
    {
        DriverProcess game({"--server", server->Url()}, device);
        ASSERT_TRUE(Steps(game, {kPastStart, "tap Close", kSyncing}));
        ASSERT_EQ(TextOf(Look(game), "MainMenu/Coins"), Coins(kStartingCoins));
        ASSERT_TRUE(Steps(game, accounting::BoardRuleGame(kSeed)));
        // Every hand's sheet is closed as it shows, and every blind bid offered is taken.
        std::string earned;
        bool over = false;
        for (int second = 0; second < kLongestGameSeconds && !over; second += 5) {
            game.Send("advance 5");
            const Json look = Look(game);
            const std::string sheet = TextOf(look, "Results/Panel/header");
            if (TextOf(look, "Panel/Message") == "Goal Earned!") {
                earned = TextOf(look, "Panel/Title");
            }
            over = sheet == "Game Summary";
            if (!over && sheet != "(not shown)") {
                game.Send("tap Results/Panel/Close");
            } else if (Find(look, "PlayerBlindBidDialog/Panel/Blind6").is_object()) {
                game.Send("tap PlayerBlindBidDialog/Panel/Blind6");
            }
        }
        ASSERT_TRUE(over) << "no game summary";
        EXPECT_EQ(earned, kBlind6Title);
        ASSERT_TRUE(Steps(game, {"tap Results/Panel/Close", kSettle, "tap No", "advance 3"}));
        int coins = CoinsOf(TextOf(Look(game), "MainMenu/Coins"));

        OpenGoals(game);
        Json look = Look(game);
        EXPECT_EQ(TextOf(look, "goalLeftCount"), "0");
        const RowButton claim = ButtonOfRow(look, kBlind6Title, "claimButton");
        ASSERT_TRUE(claim.seen.is_object()) << look.dump();
        EXPECT_TRUE(claim.seen.value("enabled", false));
        ASSERT_TRUE(Steps(game, claim.Press()));
        coins += kBlind6Reward;
        EXPECT_EQ(CoinsBesideTheGoals(game), Coins(coins)) << "claimed once";
        const RowButton again = ButtonOfRow(Look(game), kBlind6Title, "earnAgain");
        ASSERT_TRUE(again.seen.is_object()) << "claimed, the goal offers to be earned again";

        ASSERT_TRUE(Steps(game, again.Press()));
        ASSERT_TRUE(Steps(game, {"advance 3", "tap RewardedVideo/Close", kSettle}));
        ASSERT_TRUE(ButtonOfRow(Look(game), kBlind6Title, "earnAgain").seen.is_object())
            << "a video closed early re-arms nothing";
        ASSERT_TRUE(Steps(game, again.Press()));
        ASSERT_TRUE(Steps(game, {kWholeVideo, "tap RewardedVideo/Close", kSettle}));
        const RowButton rearmed = ButtonOfRow(Look(game), kBlind6Title, "claimButton");
        ASSERT_TRUE(rearmed.seen.is_object()) << "re-armed";
        EXPECT_FALSE(rearmed.seen.value("enabled", true)) << "re-armed, nothing to claim until earned again";
        EXPECT_EQ(CoinsBesideTheGoals(game), Coins(coins)) << "a re-arm pays nothing";

        ASSERT_TRUE(Steps(game, {"tap Goals/Claim", kSettle}));
        coins += kJackpot;
        game.Send("tap PopupSeasonJackpot/Panel/Yes");
        game.Send(kSettle);
        game.Send("tap Goals/Claim");  // a second claim finds the jackpot paid
        game.Send(kSettle);
        EXPECT_EQ(CoinsBesideTheGoals(game), Coins(coins)) << "the jackpot is paid once";
        coinsAtTheEnd = coins;
        EXPECT_EQ(game.Quit(), 0);
    }
    DriverProcess again({"--server", server->Url()}, device);
    ASSERT_TRUE(Steps(again, {kPastStart, kSyncing}));
    OpenGoals(again);
    const Json look = Look(again);
    EXPECT_FALSE(Find(look, "Goals/Claim").value("enabled", true)) << "claimed, after a restart";
    EXPECT_EQ(CoinsBesideTheGoals(again), Coins(coinsAtTheEnd)) << "after a restart";
    EXPECT_EQ(again.Quit(), 0);
}

}  // namespace
