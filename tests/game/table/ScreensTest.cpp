/*
 * Opens the rules viewer, the pause menu, the renege review and the score sheet over a table
 * screen, then checks their labels, their buttons and when they close. Opening and closing are
 * animated, so a press is followed by enough frames before the test looks whether the screen is
 * gone. Several values outlive a single screen: the active house rules, the time scale and the
 * score sheet's static coin total, page address and coin game hook. The tests set those they
 * depend on before a screen opens.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TableScreen.h"
#include "economy/CoinManager.h"
#include "engine/Time.h"
#include "game/rules/HouseRules.h"
#include "game/table/HouseRulesViewer.h"
#include "game/table/PauseMenu.h"
#include "game/table/RenegReviewUI.h"
#include "game/table/ResultsScreen.h"
#include "ui/PopupUI.h"

namespace spades::tabletest {
namespace {

using ScreensTest = TableScreen;

TEST_F(ScreensTest, TheRulesViewerShowsTheActiveRules) {
    // The minutes belong to the target score, 10 for 250, 15 for 350 and 20 for 500, and are
    // written only with the clock on: 350 gives 15m/350 with it and plain 350 without.
    const struct {
        int target;
        bool clock;
        const char* text;
    } targets[] = {
        {250, true, "10m/250"}, {350, true, "15m/350"}, {500, true, "20m/500"}, {350, false, "350"}};
    for (const auto& each : targets) {
        EXPECT_EQ(HouseRulesViewer::GetScoreString(each.target, each.clock), each.text);
    }
    // This is a reference to the rules the viewer reads, so the assignments below change what it
    // shows. They are reset first so that a field left alone, such as Boston, has its default.
    HouseRules& rules = ActiveHouseRules();
    rules = HouseRules{};
    rules.HouseTargetScore = 500;
    rules.PowerClock = true;
    rules.Difficulty = 1;
    rules.DiamondDueceHigh = true;
    rules.Bags = true;
    rules.DoubleSetIndex = 2;
    auto viewer = HouseRulesViewer::ShowUI();
    Frames(2);
    const struct {
        const char* label;
        const char* text;
    } labels[] = {{"targetScore", "20m/500"}, {"difficulty", "Risky"}, {"useBags", "ON"},
                  {"boston", "OFF"},          {"timerRule", "ON"},     {"doubleSetText", "OFF"},
                  {"powerClockText", "ON"}};
    for (const auto& each : labels) {
        EXPECT_EQ(viewer->Find<engine::Text>(each.label).Value(), each.text) << each.label;
    }
    // Changing a rule while the viewer is open shows up once RefreshRules has filled the labels
    // again.
    rules.Boston = true;
    viewer->RefreshRules();
    EXPECT_EQ(viewer->Find<engine::Text>("boston").Value(), "ON");
    Press(*viewer, "Close");
    Frames(40);
    EXPECT_FALSE(viewer) << "a single-player viewer closes when the player closes it";
}

TEST_F(ScreensTest, AnOnlineRulesViewerClosesItselfAfterFiveSeconds) {
    auto viewer = HouseRulesViewer::ShowUI(true);
    // 4.5 seconds and then 6 in all lie on either side of the five seconds, so the few frames of
    // opening and fading do not matter.
    Seconds(4.5);
    ASSERT_TRUE(viewer);
    EXPECT_TRUE(viewer->Find<engine::Group>("timerRow").Visible());
    Seconds(1.5);
    EXPECT_FALSE(viewer);
}

TEST_F(ScreensTest, ThePauseMenuOpensOnceAndItsCloseRestoresTime) {
    int exits = 0;
    // Stands for a paused game. The menu has to fade in and out without scaled time, and closing
    // it sets the scale back to 1, which the last check reads.
    engine::Time::SetScale(0);
    auto menu = PauseMenu::ShowUI({.online = false, .exitTable = [&exits] { ++exits; }});
    EXPECT_EQ(PauseMenu::ShowUI({}).Get(), menu.Get()) << "a second press opens nothing new";
    Frames(40);
    EXPECT_FLOAT_EQ(menu->Find<engine::Group>("PauseMenu").Opacity(), 1)
        << "fades in while time stands still";
    EXPECT_EQ(menu->Find<engine::Text>("title").Value(), "Paused");
    Press(*menu, "Close");
    Frames(40);
    EXPECT_FALSE(menu);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1);
}

TEST_F(ScreensTest, LeavingFromThePauseMenuAsksFirstAndOnlyYesLeaves) {
    struct Case {
        bool online;
        const char* answer;
        const char* question;
        int exits;
        int coinsLeft;
    };
    // Leaving an online game takes 300 coins, 1000 down to 700, and its question differs. Offline
    // leaving is free, and No neither leaves nor charges.
    const Case cases[] = {{false, "No", PauseMenu::kSureTitle.own.data(), 0, 1000},
                          {false, "Yes", PauseMenu::kSureTitle.own.data(), 1, 1000},
                          {true, "Yes", PauseMenu::kOnlineSureTitle.own.data(), 1, 700}};
    // The wallet is not handed to the menu; it only has to exist in the scene before the player
    // answers.
    const auto wallet = engine::Scene::Create<CoinManager>(nullptr);
    for (const Case& each : cases) {
        int exits = 0;
        wallet->playerCoins = 1000;
        engine::Time::SetScale(each.online ? 1 : 0);
        auto menu = PauseMenu::ShowUI({.online = each.online, .exitTable = [&exits] { ++exits; }});
        Frames(40);
        Press(*menu, "Exit");
        // The question is a popup of its own, so the answer is pressed there and not on the menu.
        const auto popup = PopupUI::Instance();
        ASSERT_TRUE(popup) << each.answer;
        EXPECT_EQ(popup->Find<engine::Text>("Title").Value(), each.question);
        Frames(40);
        Press(*popup, each.answer);
        Frames(60);
        EXPECT_EQ(exits, each.exits) << each.answer;
        EXPECT_EQ(wallet->playerCoins, each.coinsLeft)
            << each.answer << (each.online ? " online" : " offline");
        EXPECT_EQ(static_cast<bool>(menu), each.exits == 0) << each.answer << ": the menu stays after no";
        // Of the three cases only the offline No gets here. The menu is still open and is
        // destroyed by hand, since it would otherwise stay on after the test.
        if (menu) {
            EXPECT_EQ(menu->Find<engine::Text>("title").Value(), each.online ? "Exit Game?" : "Paused");
            engine::Scene::Destroy(*menu);
        }
    }
    engine::Time::SetScale(1);
}

TEST_F(ScreensTest, TheRenegeReviewShowsBothCardsUntilClosed) {
    auto review = RenegReviewUI::ShowUI(screen->Find<engine::Group>("MessageContainer"));
    review->SetData("Images/Cards/Faces/D9", "Images/Cards/Faces/S4");
    Frames(40);
    EXPECT_FLOAT_EQ(review->Find<engine::Group>("RenegReview").Opacity(), 1);
    Press(*review, "Close");
    Frames(40);
    EXPECT_FALSE(review);
    EXPECT_FALSE(RenegReviewUI::Instance()) << "which lets the waiting game go on";
}

// A hand as the rule book leaves it: team 0 bid 5 and made 7 with two bags, team 1 was set.
PlayHand ScoredHand() {
    // Team 0 bid 5 and made 7, which scores 50 and 2 for the bags; with the 100 from before its
    // total is 152. Team 1 loses 70 for a missed bid of 7 and falls from 120 to 50. These are the
    // 152/50 and the 50 that the score sheet test expects.
    std::vector<Team> teams{Team(0), Team(1)};
    PlayHand hand(0, teams);
    hand.BookScores[0].books = 7;
    hand.HandScores[0] = {.score = 52, .bags = 2, .bid = 5, .lastHand = 100};
    hand.BookScores[1].books = 6;
    hand.BookScores[1].penaltyBooks = 3;
    hand.HandScores[1] = {.score = -70, .bid = 7, .lastHand = 120};
    return hand;
}

TEST_F(ScreensTest, TheScoreSheetFillsBothColumnsAndWritesTheShareText) {
    struct Case {
        bool gameOver;
        bool bags;
        int hands;
        const char* share;
        const char* bagsUs;
    };
    // After a hand the text gives books made over books bid, and the bags are those of the hand,
    // 2. At game over it gives both totals, and the bags are the team's 9. With the bags rule off
    // the column shows 0 whatever the team has. One hand is written in the singular.
    const Case cases[] = {
        {false, true, 3, "I just made 7/5 books in #ValkrinGame (Hand 3).", "2"},
        {true, true, 1, "I just won in 1 hand playing #ValkrinGame: 152/50.", "9"},
        {true, false, 4, "I just won in 4 hands playing #ValkrinGame: 152/50.", "0"},
    };
    ResultsScreen::StorePage = "http://127.0.0.1/store";
    for (const Case& each : cases) {
        ActiveHouseRules().Bags = each.bags;
        std::vector<Team> teams{Team(0), Team(1)};
        teams[0].totalBags = 9;
        auto sheet = ResultsScreen::ShowUI();
        // Show is a sequence that stays with the open sheet, so it is started on the screen and
        // given two frames before the labels are read.
        screen->StartSequence(sheet->Show(ScoredHand(), teams, 0, 250, each.gameOver, 0, each.hands));
        Frames(2);
        EXPECT_EQ(sheet->ShareMessage(), std::string(each.share) + "\nhttp://127.0.0.1/store") << each.hands;
        EXPECT_EQ(sheet->Find<engine::Text>("bags0").Value(), each.bagsUs) << each.hands;
        EXPECT_EQ(sheet->Find<engine::Text>("books0").Value(), "7/5");
        EXPECT_EQ(sheet->Find<engine::Text>("total1").Value(), "50");
        EXPECT_EQ(sheet->Find<engine::Text>("penaltyBooks1").Value(), "3");
        EXPECT_EQ(sheet->Find<engine::Text>("header").Value(),
                  each.gameOver ? "Game Summary" : "Results - Hand " + std::to_string(each.hands));
        engine::Scene::Destroy(*sheet);
        Frames(1);
    }
}

TEST_F(ScreensTest, CoinsFromTheCoinGameCountIntoTheGamesTotalAndSpendTheButton) {
    struct Case {
        int paidOut;
        const char* shown;
        bool buttonLeft;
    };
    // The hand brings 40 coins. A coin game that pays 150 makes it 190 and uses up the button; one
    // that pays nothing leaves the button for another try.
    const Case cases[] = {{0, "40", true}, {150, "190", false}};
    for (const Case& each : cases) {
        // The total is static and adds up over sheets, so without this the second case would begin
        // with the 40 of the first.
        ResultsScreen::ResetVars();
        ResultsScreen::CoinGameEnd end;
        // Takes the place of the coin game and keeps the callback it is given, so that the test
        // decides when the game ends and what it pays.
        ResultsScreen::ShowCoinGame = [&end](ResultsScreen::CoinGameEnd onEnd) { end = std::move(onEnd); };
        std::vector<Team> teams{Team(0), Team(1)};
        auto sheet = ResultsScreen::ShowUI();
        screen->StartSequence(sheet->Show(ScoredHand(), teams, 0, 250, false, 40, 1));
        Frames(2);
        Press(*sheet, "earnCoinsButton");
        ASSERT_TRUE(end) << "the coin game opens";
        end(each.paidOut);
        const auto button = sheet->Find<engine::Button>("earnCoinsButton");
        EXPECT_EQ(sheet->Find<engine::Text>("coinsEarned").Value(), each.shown) << each.paidOut;
        EXPECT_EQ(ResultsScreen::TotalCoinsEarned, 40 + each.paidOut);
        EXPECT_EQ(button.Interactable(), each.buttonLeft) << each.paidOut;
        EXPECT_FLOAT_EQ(button.Opacity(), each.buttonLeft ? 1.0F : 0.5F) << each.paidOut;
        engine::Scene::Destroy(*sheet);
        Frames(1);
    }
    // The hook holds a reference to a local variable of the loop, so it must not remain set after
    // the loop.
    ResultsScreen::ShowCoinGame = {};
    ResultsScreen::ResetVars();
}

TEST_F(ScreensTest, AnOnlineSheetClosesItselfAndTheSummaryClearsTheGamesCoins) {
    ResultsScreen::ResetVars();
    std::vector<Team> teams{Team(0), Team(1)};
    auto sheet = ResultsScreen::ShowUI(true);
    // Started on the screen, so that the handle can still be asked after the sheet has closed and
    // destroyed itself.
    const auto shown = screen->StartSequence(sheet->Show(ScoredHand(), teams, 0, 250, false, 0, 1));
    // 14 seconds and then 16 enclose the 15 that an online sheet stays after a hand.
    Seconds(14);
    EXPECT_TRUE(shown.IsRunning()) << "15 seconds after a hand";
    EXPECT_FALSE(sheet->Find<engine::Group>("earnCoinsButton").Visible());
    Seconds(2);
    EXPECT_FALSE(shown.IsRunning());
    EXPECT_FALSE(sheet);

    auto summary = ResultsScreen::ShowUI(true);
    const auto last = screen->StartSequence(summary->Show(ScoredHand(), teams, 0, 250, true, 400, 6));
    Frames(2);
    EXPECT_EQ(summary->Find<engine::Text>("coinsEarned").Value(), "400");
    // At game over the sheet stays 20 seconds, so it is still up after 19 and gone after 21.
    Seconds(19);
    EXPECT_TRUE(last.IsRunning()) << "20 seconds at game over";
    Seconds(2);
    EXPECT_FALSE(last.IsRunning());
    // The 400 coins were counted into the total while the summary was up; its end clears them so
    // that the next game starts from 0.
    EXPECT_EQ(ResultsScreen::TotalCoinsEarned, 0);
}

}  // namespace
}  // namespace spades::tabletest
