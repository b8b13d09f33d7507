/*
 * Checks that the house rules screen writes at closing and not at opening. Each test fills the
 * save, opens the screen, taps Close and compares what was stored.
 */
#include <gtest/gtest.h>

#include "engine/Handles.h"
#include "ui/options/HouseRulesMenu.h"
#include "ui/options/SavedMenuScene.h"

namespace {

using spades::HouseRulesMenu;

class HouseRules : public uitest::SavedMenuScene {};

TEST_F(HouseRules, ASavedTargetThatNoChoiceOffersOpensAsTheFirstAndIsSavedAsItAtClose) {
    // No choice stands for 400, so the dropdown falls back to index 0, and closing stores that
    // choice's 250 in its place.
    save->HouseTargetScore = 400;
    save->Save();
    const auto menu = HouseRulesMenu::ShowUI();
    ASSERT_TRUE(menu);
    Seconds(0.6);
    EXPECT_EQ(menu->Find<engine::Dropdown>("scoreTargetDropdown").Value(), 0);
    EXPECT_EQ(menu->Find<engine::Dropdown>("timeScoreDropDown").Value(), 0);
    EXPECT_EQ(spades::AppPrefs(folder, {}).GetInt("houseTarget"), 400)
        << "nothing is written before the screen closes";

    Tap(*menu, "Close");
    Seconds(0.6);
    EXPECT_FALSE(menu) << "Close pops the screen";
    EXPECT_EQ(Reopen().HouseTargetScore, 250);
}

TEST_F(HouseRules, OpeningTheScreenLeavesEverySavedRuleAsItWas) {
    save->DiamondDueceHigh = true;
    save->Difficulty = 1;
    save->DoubleSetIndex = 2;
    save->PowerClock = true;
    save->HouseTargetScore = 500;
    save->Bags = false;
    save->Save();
    // The preferences are compared as a whole, so a change to a value the test does not name would
    // show up too.
    const std::string before = prefs->GetAllData();
    const auto menu = HouseRulesMenu::ShowUI();
    Seconds(0.6);
    Tap(*menu, "Close");
    Seconds(0.6);
    EXPECT_EQ(prefs->GetAllData(), before);
}

}  // namespace
