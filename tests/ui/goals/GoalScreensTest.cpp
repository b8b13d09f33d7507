/*
 * Drives the goals screen and its introduction from a season whose flags the tests set by hand,
 * then checks the buttons, the coins, the season's state and the text saved on disk. The season is
 * prepared before the screen opens. One index picks out the same goal in the season's Goals, in
 * its CompletedGoals tally and in the screen's Rows. Rewarded videos come from the scene's ads,
 * whose fill a test can change before it asks for one.
 */
#include <string>

#include <gtest/gtest.h>

#include "ui/goals/GoalInstructionsUI.h"
#include "ui/goals/GoalsUI.h"
#include "ui/locations/PlacesScene.h"

namespace uitest {
namespace {

using spades::GoalHandler;
using spades::GoalsUI;

constexpr std::size_t kFourAces = 0;
// The last of the ten goals, as indices start at 0.
constexpr std::size_t kBasketballTable = 9;

class GoalScreensTest : public PlacesScene {
protected:
    spades::GoalSeason& Season() { return GoalHandler::Instance()->GetSeason(); }
    // Sets the two separate marks of a finished goal. IsCompleted is what makes its reward
    // claimable, while the CompletedGoals tally carries the check mark and lowers the number of
    // goals left. A test that needs only one of them sets it directly.
    void Count(std::size_t goal) {
        Season().Goals[goal].IsCompleted = true;
        Season().CompletedGoals[goal] = 1;
    }
    engine::Ref<GoalsUI> Open() {
        auto screen = GoalsUI::ShowUI();
        Seconds(1);
        return screen;
    }
    // Calls the object's handler directly instead of tapping the screen, so a press proves nothing
    // about whether the button could be used; Pressable checks that separately.
    static void Press(engine::Object& object, const char* name) {
        object.OnButtonPressed(std::string_view(name));
    }
    static bool Shown(const engine::Object& object, const char* name) {
        return object.Find<engine::Group>(name).Visible();
    }
    static bool Pressable(const engine::Object& object, const char* name) {
        return object.Find<engine::Button>(name).Interactable();
    }
};

// The claim reaches the file with its coins, so that a kill after it neither loses the coins nor lets
// the goal be claimed again.
TEST_F(GoalScreensTest, AClaimPaysOnceAndReachesTheFileWithItsCoins) {
    Count(kFourAces);
    Season().Goals[kBasketballTable].IsCompleted = true;  // the Chicago table, granted outside a game
    const auto screen = Open();
    const auto& aces = screen->Rows()[kFourAces];
    const auto& basketball = screen->Rows()[kBasketballTable];
    EXPECT_TRUE(Shown(*aces, "checkmark"));
    EXPECT_TRUE(Pressable(*aces, "claimButton"));
    EXPECT_TRUE(Pressable(*basketball, "claimButton"));
    EXPECT_FALSE(Shown(*basketball, "checkmark")) << "granted outside a game, it doesn't count";
    // Goal 1 was never completed, so its row has nothing to claim.
    EXPECT_FALSE(Pressable(*screen->Rows()[1], "claimButton"));

    Press(*aces, "claimButton");
    Frames(2);
    EXPECT_EQ(save->Coins(), 1000);
    EXPECT_FALSE(Shown(*aces, "claimButton"));
    EXPECT_TRUE(Shown(*aces, "earnAgain"));
    // Nothing between the press and this read asks for a save, so the claim itself has to have
    // written the file.
    EXPECT_EQ(SavedOnDisk("coins"), "1000");
    // The pattern includes the opening of the list, so it matches only the first entry, which is
    // the aces' at index 0.
    EXPECT_NE(SavedOnDisk(GoalHandler::kSavedKey).find(R"("G":[{"c":"1","r":"1"})"), std::string::npos)
        << SavedOnDisk(GoalHandler::kSavedKey);
    // The claim button is hidden by now, so the row's method is called directly to show that the
    // refusal doesn't depend on the button.
    aces->OnClaimPressed();
    EXPECT_EQ(save->Coins(), 1000) << "a second claim pays nothing";
}

TEST_F(GoalScreensTest, AVideoReArmsAClaimedGoalAndItsCheckMarkStays) {
    Count(kFourAces);
    Season().Goals[kFourAces].IsRewardClaimed = true;
    const auto screen = Open();
    const auto& aces = screen->Rows()[kFourAces];
    ASSERT_TRUE(Shown(*aces, "earnAgain"));
    Press(*aces, "earnAgain");
    WatchVideo();
    EXPECT_TRUE(Shown(*aces, "claimButton"));
    // The button is back but waits for the goal to be met again: the video clears IsCompleted and
    // leaves the tally at 1, which keeps the check mark.
    EXPECT_FALSE(Pressable(*aces, "claimButton"));
    EXPECT_TRUE(Shown(*aces, "checkmark"));
    EXPECT_FALSE(Season().Goals[kFourAces].IsCompleted);
    EXPECT_EQ(Season().CompletedGoals[kFourAces], 1);
}

TEST_F(GoalScreensTest, AVideoClosedEarlyReArmsNothing) {
    Count(kFourAces);
    Season().Goals[kFourAces].IsRewardClaimed = true;
    const auto screen = Open();
    Press(*screen->Rows()[kFourAces], "earnAgain");
    // Only two seconds of watching, where the test above uses the default; the claimed state must
    // survive it.
    WatchVideo(2);
    EXPECT_TRUE(Season().Goals[kFourAces].IsRewardClaimed);
    EXPECT_TRUE(Shown(*screen->Rows()[kFourAces], "earnAgain"));
}

TEST_F(GoalScreensTest, TheJackpotIsPaidOnceWhenAllTenHaveCounted) {
    for (std::size_t goal = 0; goal < spades::GoalSeason::kGoalCount; ++goal) {
        Count(goal);
    }
    auto screen = Open();
    EXPECT_EQ(screen->Find<engine::Text>("goalLeftCount").Value(), "0");
    ASSERT_TRUE(Pressable(*screen, "Claim"));
    Press(*screen, "Claim");
    Seconds(0.5);
    // Exactly the jackpot: the ten goals' own rewards are still unclaimed and add nothing.
    EXPECT_EQ(save->Coins(), 250000);
    EXPECT_FALSE(Pressable(*screen, "Claim"));
    EXPECT_TRUE(spades::PopupUI::Instance());
    EXPECT_NE(SavedOnDisk(GoalHandler::kSavedKey).find(R"("J":"1")"), std::string::npos);
    Answer("Yes");
    // A newly made screen has to take the claimed state from the season, not from the old screen's
    // button.
    engine::Scene::Destroy(*screen);
    screen = Open();
    EXPECT_FALSE(Pressable(*screen, "Claim")) << "claimed once, for good";
}

TEST_F(GoalScreensTest, ASeasonMarkedCompletedOffersItsJackpotWhateverHasCounted) {
    Season().IsCompleted = true;
    Count(kFourAces);
    const auto screen = Open();
    EXPECT_TRUE(Pressable(*screen, "Claim"));
    // The season's flag opens the jackpot but doesn't touch the count: one goal of ten is done, so
    // 10 - 1 = 9 are left.
    EXPECT_EQ(screen->Find<engine::Text>("goalLeftCount").Value(), "9");
}

// A late video reports false first; the goals open on its later true.
TEST_F(GoalScreensTest, TheIntroductionUnlocksTheGoalsOnlyForAWatchedVideo) {
    ads->SetFill({.video = true, .videoOpenSeconds = 1.5});
    auto intro = spades::GoalInstructionsUI::ShowUI();
    Seconds(1);
    Press(*intro, "Watch");
    // The video takes 1.5 seconds to open, so after 1.2 it isn't there yet and the introduction
    // must still stand.
    Seconds(1.2);
    EXPECT_FALSE(GoalHandler::Instance()->HasInstructionPassed);
    EXPECT_TRUE(intro);
    // The extra second leaves room for the 0.3 seconds of opening that remain.
    WatchVideo(spades::RewardedVideoAd::kVideoSeconds + 1);
    EXPECT_TRUE(GoalHandler::Instance()->HasInstructionPassed);
    // The reference tests false once its screen is destroyed, which is why it is held from before
    // the video.
    EXPECT_FALSE(intro) << "the introduction goes at once";
    EXPECT_TRUE(GoalsUI::Instance());
    EXPECT_NE(SavedOnDisk(GoalHandler::kSavedKey).find(R"("HIP":"1")"), std::string::npos);
}

TEST_F(GoalScreensTest, WithoutAVideoTheIntroductionStaysAsItIs) {
    ads->SetFill({.video = false});
    auto intro = spades::GoalInstructionsUI::ShowUI();
    Seconds(1);
    Press(*intro, "Watch");
    Seconds(3);
    EXPECT_TRUE(intro);
    EXPECT_FALSE(GoalHandler::Instance()->HasInstructionPassed);
    EXPECT_FALSE(spades::PopupUI::Instance());
}

}  // namespace
}  // namespace uitest
