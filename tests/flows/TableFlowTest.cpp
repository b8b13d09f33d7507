// Whole games at the single-player table through the driver, by taps alone: under every house rule,
// with the table's events, each way of playing a card, the pause, and leaving at any moment.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "flows/TablePlayer.h"
#include "support/DriverProcess.h"

namespace {

using flows::Screen;
using flows::TablePlayer;
using testsupport::DriverProcess;
using Rules = std::vector<std::pair<std::string, std::string>>;

constexpr int kSeed = 5;
constexpr double kOneHand = 240;  // seconds of game time, more than any hand takes

std::string Seen(const TablePlayer::Game& game) {
    std::string seen = "popups:";
    for (const auto& [kind, title] : game.popups) {
        seen += " " + kind + (title.empty() ? "" : "(" + title + ")");
    }
    seen += "\nsheets:";
    for (const std::string& sheet : game.sheets) {
        seen += " [" + sheet + "]";
    }
    seen += "\nrules:";
    for (const std::string& rule : game.rulesShown) {
        seen += " " + rule;
    }
    return seen + "\nheader: " + game.scoreUs + " - " + game.scoreThem + ", " + game.hand + ", " +
           game.target + "\n" + game.lastScreen;
}

std::string Paths(const Screen& screen) {
    std::string paths;
    for (const Screen::Object& object : screen.Objects()) {
        paths += object.path + "\n";
    }
    return paths;
}

bool ShowsRule(const TablePlayer::Game& game, const std::string& rule) {
    return std::ranges::find(game.rulesShown, rule) != game.rulesShown.end();
}

// The end of every whole game: a summary after the hands' sheets, "PLAY AGAIN?" answered with no, and a
// main menu from which the next game deals cleanly.
void ExpectGameOverAndACleanNextGame(TablePlayer& player, const TablePlayer::Game& game) {
    EXPECT_TRUE(game.over) << Seen(game);
    ASSERT_FALSE(game.sheets.empty()) << Seen(game);
    EXPECT_EQ(game.sheets.back(), "Game Summary") << Seen(game);
    EXPECT_EQ(std::ranges::count(game.sheets, "Game Summary"), 1) << Seen(game);
    for (int i = 0; i < 10 && !player.Look().Has("MainMenu/bottomPanel/SinglePlayer"); ++i) {
        player.Send("advance 0.5");
    }
    const Screen menu = player.Look();
    ASSERT_TRUE(menu.Has("MainMenu/bottomPanel/SinglePlayer")) << Seen(game) << "\n" << Paths(menu);
    if (!game.coinsEarned.empty()) {
        // A win's coins reach the wallet that the menu shows, as many as the summary said.
        const long earned = std::stol(game.coinsEarned);
        EXPECT_EQ(earned > 0, std::stoi(game.scoreUs) > std::stoi(game.scoreThem)) << Seen(game);
        EXPECT_EQ(TablePlayer::MenuCoins(menu), player.CoinsBefore() + earned) << Seen(game);
    }
    player.StartGame();
    TablePlayer::Game next;
    for (int i = 0; i < 200 && player.Look().Hand().size() < 13; ++i) {
        player.Step({}, next);
    }
    const Screen table = player.Look();
    EXPECT_EQ(table.Hand().size(), 13u);
    EXPECT_EQ(table.Text("Header/handText"), "HAND 1");
    EXPECT_EQ(table.Text("Header/ScoreUs"), "0");
    EXPECT_EQ(table.Text("Seat0/PlayerWidget/playerName"), "Guest") << "the saved player's own name";
    EXPECT_TRUE(table.Book().empty());
}

struct RuleCase {
    const char* name;
    Rules rules;
    const char* shown;  // the rules popup's label for the rule, as "label=TEXT"
};

class WholeGame : public ::testing::TestWithParam<RuleCase> {};

TEST_P(WholeGame, PlaysToGameOverUnderTheRule) {
    const RuleCase& rule = GetParam();
    DriverProcess driver;
    TablePlayer player(driver);
    player.ToMainMenu(kSeed);
    player.SetRules(rule.rules);
    player.StartGame();
    const TablePlayer::Game game = player.Play({});
    SCOPED_TRACE(Seen(game));
    EXPECT_TRUE(ShowsRule(game, rule.shown)) << rule.shown;
    EXPECT_GT(game.cardsPlayed, 0);
    EXPECT_EQ(game.Count("RENEG!"), 0) << "the player follows suit and never leads a trump early";
    ExpectGameOverAndACleanNextGame(player, game);
    const std::string name = rule.name;
    if (name == "PowerClock") {
        EXPECT_EQ(game.target, "00:00") << "the clock runs out long before 250 points";
    }
    if (name == "NoTurnTimer") {
        EXPECT_FALSE(game.timerSeen);
    } else {
        EXPECT_TRUE(game.timerSeen);
    }
    if (name == "NoDoubleSet") {
        EXPECT_EQ(game.Count("MISBID!") + game.Count("DOUBLE SET!"), 0);
    }
    if (name == "FirstHandBoard") {
        EXPECT_GE(game.sheets.size(), 1u);
    }
    EXPECT_EQ(driver.Quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    HouseRules, WholeGame,
    ::testing::Values(RuleCase{"Default", {}, "targetScore=250"},
                      RuleCase{"TenForTwo", {{"tenForTwo", "on"}}, "tenForTwo=ON"},
                      RuleCase{"NoBags", {{"bags", "off"}}, "useBags=OFF"},
                      RuleCase{"BidsInTheFirstHand", {{"firstHandOpen", "off"}}, "firstHandOpen=OFF"},
                      RuleCase{"Boston", {{"boston", "on"}}, "boston=ON"},
                      RuleCase{"NoTurnTimer", {{"timer", "off"}}, "timerRule=OFF"},
                      RuleCase{"SpadesLeadOnlyOnceBroken", {{"spadesLead", "off"}}, "spadesLead=OFF"},
                      RuleCase{"NoBlindBids", {{"blind", "off"}}, "blindRule=OFF"},
                      RuleCase{"PowerClock", {{"powerClock", "on"}}, "powerClockText=ON"},
                      RuleCase{"FirstHandBoard", {{"firstHandBoard", "on"}}, "firstHandBoardText=ON"},
                      RuleCase{"RiskyComputers", {{"difficulty", "1"}}, "difficulty=Risky"},
                      RuleCase{"FullDoubleSet", {{"doubleSetDropDown", "1"}}, "doubleSetText=FULL"},
                      RuleCase{"NoDoubleSet", {{"doubleSetDropDown", "2"}}, "doubleSetText=OFF"},
                      RuleCase{"DiamondDeuceHigh", {{"diamondDueceHighToggle", "off"}}, "targetScore=250"},
                      RuleCase{"To500", {{"scoreTargetDropdown", "2"}}, "targetScore=500"}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// The table's events, each brought about by how the player bids and plays, or by the deal's seed.
struct EventCase {
    const char* name;
    int seed;
    Rules rules;
    TablePlayer::Style style;
    std::vector<const char*> titles;  // popups that must come, each at least once
};

class TableEvent : public ::testing::TestWithParam<EventCase> {};

TEST_P(TableEvent, ComesInAWholeGame) {
    const EventCase& event = GetParam();
    DriverProcess driver;
    TablePlayer player(driver);
    player.ToMainMenu(event.seed);
    player.SetRules(event.rules);
    player.StartGame();
    const TablePlayer::Game game = player.Play(event.style);
    SCOPED_TRACE(Seen(game));
    for (const char* title : event.titles) {
        EXPECT_GE(game.Count(title), 1) << title << ", seed " << event.seed;
    }
    const std::string name = event.name;
    if (name == "RenegeReviewed") {
        EXPECT_TRUE(game.reneged);
        EXPECT_TRUE(game.reviewed);
    }
    if (name == "BlindBid") {
        EXPECT_TRUE(game.blindBid) << "the partnership's books label shows its blind bid";
    }
    ExpectGameOverAndACleanNextGame(player, game);
    EXPECT_EQ(driver.Quit(), 0);
}

const Rules kBidEveryHand = {{"firstHandOpen", "off"}};

INSTANTIATE_TEST_SUITE_P(
    Events, TableEvent,
    ::testing::Values(
        EventCase{"RenegeReviewed", kSeed, {}, {.renegeOnce = true}, {"RENEG!"}},
        EventCase{"Misbid", kSeed, kBidEveryHand, {.misbidOnce = true}, {"MISBID!"}},
        // Thirteen books bid and lost put the partnership far behind, and it bids blind next hand.
        EventCase{"BlindBid", kSeed, kBidEveryHand, {.blind = "Blind6", .firstAdjustTo = 13}, {}},
        // Bidding the least every hand brings a hand of twice the bid, and taking every book the player
        // can brings bags.
        EventCase{"DoubleSet", kSeed, kBidEveryHand, {.adjustTo = 4}, {"DOUBLE SET!"}},
        EventCase{"TenBags", 9, kBidEveryHand, {.adjustTo = 4, .takeBooks = true}, {"10 BAGS!"}},
        EventCase{"TimeOut", kSeed, {}, {.turnsToLetRunOut = 1}, {"TIME'S UP!"}}),
    [](const ::testing::TestParamInfo<EventCase>& info) { return std::string(info.param.name); });

TEST(TableEvents, SeedOneHundredTwelveMisdealsTwiceBeforeTheFirstHand) {
    DriverProcess driver;
    TablePlayer player(driver);
    player.ToMainMenu(112);
    player.StartGame();
    TablePlayer::Game game;
    while (game.Count("PLAY!") == 0 && player.GameTime() < 60) {
        player.Step({}, game);
    }
    EXPECT_EQ(game.Count("MISDEAL"), 2) << Seen(game);
    EXPECT_EQ(player.Look().Hand().size(), 13u);
    EXPECT_EQ(driver.Quit(), 0);
}

// Each way of playing a card plays a whole hand: no turn runs out and every card leaves the hand.
class PlayingACard : public ::testing::TestWithParam<TablePlayer::PlayBy> {};

TEST_P(PlayingACard, PlaysAWholeHand) {
    DriverProcess driver;
    TablePlayer player(driver);
    player.ToMainMenu(kSeed);
    player.StartGame();
    TablePlayer::Game game;
    const TablePlayer::Style style{.playBy = GetParam()};
    while (game.sheets.empty() && player.GameTime() < kOneHand && !HasFailure()) {
        player.Step(style, game);
    }
    EXPECT_EQ(game.cardsPlayed, 13) << Seen(game);
    EXPECT_EQ(game.Count("TIME'S UP!"), 0) << Seen(game);
    EXPECT_EQ(driver.Quit(), 0);
}

std::string PlayByName(const ::testing::TestParamInfo<TablePlayer::PlayBy>& info) {
    constexpr std::array kNames = {"Button", "Flick", "Drag"};
    return kNames[static_cast<std::size_t>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Table, PlayingACard,
                         ::testing::Values(TablePlayer::PlayBy::Button, TablePlayer::PlayBy::Flick,
                                           TablePlayer::PlayBy::Drag),
                         PlayByName);

// Waits, answering the table, until the player's own card countdown runs.
Screen UntilThePlayersTurn(TablePlayer& player, TablePlayer::Game& game) {
    for (Screen screen = player.Look(); player.GameTime() < kOneHand; screen = player.Look()) {
        if (screen.Has("playerPlayTimerSlot/TurnTimer/text") && screen.Popups().empty()) {
            return screen;
        }
        player.Step({.turnsToLetRunOut = 0}, game);
    }
    ADD_FAILURE() << "the player's turn never came: " << Seen(game);
    return player.Look();
}

TEST(TablePause, FreezesTheTurnCountdownAndThePowerClockUntilResumed) {
    DriverProcess driver;
    TablePlayer player(driver);
    player.ToMainMenu(kSeed);
    player.SetRules({{"powerClock", "on"}});
    player.StartGame();
    TablePlayer::Game game;
    UntilThePlayersTurn(player, game);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(player.Send("tap PauseButton"));
    ASSERT_TRUE(player.Send("advance 1"));
    const Screen paused = player.Look();
    ASSERT_TRUE(paused.Has("PauseMenu/Panel/Close"));
    const std::string countdown = paused.Text("playerPlayTimerSlot/TurnTimer/text");
    const std::string clock = paused.Text("Header/ScoreTarget");
    ASSERT_FALSE(countdown.empty());
    ASSERT_TRUE(player.Send("advance 30"));
    const Screen later = player.Look();
    EXPECT_EQ(later.Text("playerPlayTimerSlot/TurnTimer/text"), countdown);
    EXPECT_EQ(later.Text("Header/ScoreTarget"), clock);
    ASSERT_TRUE(player.Send("tap PauseMenu/Panel/Close"));
    ASSERT_TRUE(player.Send("advance 3"));
    const Screen resumed = player.Look();
    EXPECT_NE(resumed.Text("playerPlayTimerSlot/TurnTimer/text"), countdown);
    EXPECT_NE(resumed.Text("Header/ScoreTarget"), clock);
    EXPECT_EQ(driver.Quit(), 0);
}

// Leaving the table through the pause menu at any moment of a hand gives the main menu, from which the
// next game deals cleanly. Under a popup or the score sheet the pause button can't be reached: there the
// player leaves by answering "PLAY AGAIN?", which every whole game does, or by quitting.
struct Moment {
    const char* name;
    bool (*reached)(const Screen& screen);
    bool playACard;  // leave while the player's card is in flight
};

class Leaving : public ::testing::TestWithParam<Moment> {};

TEST_P(Leaving, GivesAWorkingMenuAndACleanNextGame) {
    const Moment& moment = GetParam();
    DriverProcess driver;
    TablePlayer player(driver);
    player.ToMainMenu(kSeed);
    player.SetRules({{"firstHandOpen", "off"}});
    player.StartGame();
    TablePlayer::Game game;
    Screen screen = player.Look();
    while (!moment.reached(screen) && player.GameTime() < kOneHand) {
        player.Step({}, game);
        screen = player.Look();
    }
    ASSERT_TRUE(moment.reached(screen)) << moment.name << ": " << Seen(game);
    if (moment.playACard) {
        const int card = screen.Hand().front();
        ASSERT_TRUE(player.Send("tap card:" + std::to_string(card)));
        ASSERT_TRUE(player.Send("tap playButton"));
        ASSERT_TRUE(player.Send("advance 0.1"));
    }
    ASSERT_TRUE(player.Send("tap PauseButton"));
    ASSERT_TRUE(player.Send("advance 1"));
    ASSERT_TRUE(player.Send("tap PauseMenu/Panel/Exit"));
    ASSERT_TRUE(player.Send("advance 1"));
    ASSERT_TRUE(player.Send("tap PopupTwoButtonWithTitleOnly/Panel/Yes"));
    ASSERT_TRUE(player.Send("advance 2"));
    const Screen menu = player.Look();
    EXPECT_FALSE(menu.Has("GameSimulation")) << moment.name;
    EXPECT_TRUE(menu.Hand().empty() && menu.Book().empty()) << moment.name;
    ExpectGameOverAndACleanNextGame(player, {.sheets = {"Game Summary"}, .over = true});
    EXPECT_EQ(driver.Quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Leaving,
    ::testing::Values(
        Moment{"MidDeal",
               [](const Screen& s) {
                   return s.Has("GameSimulation/PauseButton") && s.Hand().empty() && s.Popups().empty();
               },
               false},
        Moment{"MidBid", [](const Screen& s) { return s.Has("BidScreen/Bid"); }, false},
        Moment{"MidBook", [](const Screen& s) { return !s.Book().empty() && s.Popups().empty(); }, false},
        Moment{"MidFlight", [](const Screen& s) { return s.Has("playerPlayTimerSlot/TurnTimer/text"); },
               true}),
    [](const ::testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

// Quitting the game while a popup lies over the table, or after "PLAY AGAIN?" has been answered and
// before its popup has gone, ends the program cleanly.
TEST(Quitting, UnderAPopupEndsCleanly) {
    DriverProcess driver;
    TablePlayer player(driver);
    player.ToMainMenu(kSeed);
    player.StartGame();
    TablePlayer::Game game;
    while (game.Count("PLAY!") == 0 && player.GameTime() < 60) {
        player.Step({}, game);
    }
    EXPECT_FALSE(player.Look().Popups().empty()) << Seen(game);
    EXPECT_EQ(driver.Quit(), 0) << driver.ErrorOutput();
}

TEST(Quitting, RightAfterLeavingFromThePlayAgainPromptEndsCleanly) {
    DriverProcess driver;
    TablePlayer player(driver);
    player.ToMainMenu(kSeed);
    // The power clock ends the game within a few hands.
    player.SetRules({{"powerClock", "on"}});
    player.StartGame();
    TablePlayer::Game game;
    while (player.GameTime() < 3600 && !HasFailure()) {
        const auto popups = player.Look().Popups();
        if (std::ranges::any_of(popups, [](const auto& p) { return p.second == "PLAY AGAIN?"; })) {
            ASSERT_TRUE(player.Send("tap PopupTwoButtonWithTitleOnly/Panel/No"));
            EXPECT_EQ(driver.Quit(), 0) << driver.ErrorOutput();
            return;
        }
        player.Step({}, game);
    }
    ADD_FAILURE() << "no PLAY AGAIN? prompt: " << Seen(game);
}

// A bid turn that runs out records what the dialog shows, touched or not; the adjustment then shows
// the partnership's total with it.
TEST(TableTimeOut, ABidThatRunsOutRecordsWhatTheDialogShows) {
    DriverProcess driver;
    TablePlayer player(driver);
    player.ToMainMenu(kSeed);
    player.SetRules(kBidEveryHand);
    player.StartGame();
    TablePlayer::Game game;
    while (!player.Look().Has("BidScreen/Bid") && player.GameTime() < kOneHand) {
        player.Step({}, game);
    }
    const Screen dialog = player.Look();
    const Screen::Object* slider = dialog.Find("BidScreen/slider");
    ASSERT_NE(slider, nullptr) << Seen(game);
    const int shown = static_cast<int>(slider->value.get<double>()) + 2;
    ASSERT_TRUE(player.Send("set BidScreen/slider " + std::to_string(shown)));
    ASSERT_TRUE(player.Send("advance 17"));
    for (int i = 0; i < 40 && !player.Look().Has("PlayerAdjustBid/Bid"); ++i) {
        player.Send("advance 0.25");
    }
    const Screen adjust = player.Look();
    ASSERT_TRUE(adjust.Has("PlayerAdjustBid/Bid"));
    const std::string us = adjust.Text("PlayerAdjustBid/usBidText");
    const std::string partner = dialog.Text("BidScreen/partnerBidText");
    const std::size_t at = us.find("Us: ");
    ASSERT_NE(at, std::string::npos) << us;
    const int total = std::stoi(us.substr(at + 4));
    EXPECT_GE(total, shown) << us << "; the dialog showed " << shown << "; " << partner;
    if (const std::size_t bid = partner.find("Bid: "); partner.find("--") == std::string::npos) {
        EXPECT_EQ(total, shown + std::stoi(partner.substr(bid + 5))) << us << "; " << partner;
    }
    EXPECT_EQ(driver.Quit(), 0);
}

}  // namespace
