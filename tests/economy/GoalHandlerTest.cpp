/*
 * Follows goals from a feat in play to the saved season. A trigger puts a goal's id on the
 * under-completion list, the end of a game turns the listed goals into completed ones, and a
 * completed goal isn't earned again until its entry is re-armed. Triggers add to the list only
 * once HasInstructionPassed is set. The last test writes the season to its saved map and reads it
 * back, including from partial and malformed maps.
 */
#include <gtest/gtest.h>

#include "economy/GoalHandler.h"
#include "engine/Scene.h"

namespace spades {
namespace {

class GoalHandlerTest : public ::testing::Test {
protected:
    // Without this flag the triggers would earn nothing; the test of locked goals clears it again.
    GoalHandlerTest() { goals->HasInstructionPassed = true; }
    void TearDown() override { engine::Scene::Clear(); }

    std::vector<std::int32_t> Earned() const { return goals->GetSeason().UnderCompletionGoals; }

    engine::Ref<GoalHandler> goals = engine::Scene::Create<GoalHandler>(nullptr);
};

// Each suit's cards start 16 after the previous suit's, so the aces are 13, 29, 45 and 61. Within
// a suit the ranks follow one another: the ten of spades is 48 + 9 = 57 and the jack 58.
constexpr std::int32_t kAces[] = {13, 29, 45, 61};
constexpr std::int32_t kTenOfSpades = 48 + 9;

TEST_F(GoalHandlerTest, EachTriggerEarnsItsGoalsInTheOrderReached) {
    const struct {
        const char* feat;
        void (*trigger)(GoalHandler&);
        std::vector<std::int32_t> earned;
    } cases[] = {
        {"aces",
         [](GoalHandler& g) {
             g.LocalPlayerCards({kAces[0], kAces[1], kAces[2], kAces[3], 5});
         },
         {0}},
        {"wild cards and aces",
         [](GoalHandler& g) {
             // The aces come last in the hand, yet goal 0 is listed first: goals reached by one
             // hand follow the goals' order, not the cards'.
             g.LocalPlayerCards({79, 78, 77, 76, kAces[0], kAces[1], kAces[2], kAces[3]});
         },
         {0, 1, 2, 3}},
        {"jokers only",
         [](GoalHandler& g) {
             g.LocalPlayerCards({78, 79, 76});
         },
         {1}},
        {"three aces",
         [](GoalHandler& g) {
             g.LocalPlayerCards({13, 29, 45});
         },
         {}},
        {"boston", [](GoalHandler& g) { g.Boston(); }, {4}},
        {"blind 6, 7 and 5",
         [](GoalHandler& g) {
             g.BlindBid(6);
             g.BlindBid(5);
             g.BlindBid(7);
         },
         {5, 6}},
        {"ten for two", [](GoalHandler& g) { g.TenForTwo(); }, {7}},
        {"a ten wins", [](GoalHandler& g) { g.WinnerCard(kTenOfSpades); }, {8}},
        {"a jack wins", [](GoalHandler& g) { g.WinnerCard(kTenOfSpades + 1); }, {}},
        {"another table", [](GoalHandler& g) { g.GotTable("Table01"); }, {}},
        {"the same feat twice",
         [](GoalHandler& g) {
             g.Boston();
             g.Boston();
         },
         {4}},
    };
    for (const auto& each : cases) {
        // Clears only the list. No case completes its goals, so Boston can be earned again in the
        // last case.
        goals->ResetUnderCompletion();
        each.trigger(*goals);
        EXPECT_EQ(Earned(), each.earned) << each.feat;
    }
}

TEST_F(GoalHandlerTest, LockedGoalsEarnNothingButTheChicagoTableIsClaimableAtOnce) {
    goals->HasInstructionPassed = false;
    goals->Boston();
    // This table skips the under-completion list and marks its goal completed directly, even while
    // goals are locked. IsGoalCompleted still says no, because it answers from a separate mark.
    goals->GotTable(GoalHandler::kGoalTable);
    EXPECT_TRUE(Earned().empty());
    EXPECT_TRUE(goals->GetSeason().Goals[GoalHandler::BasketballTable].IsCompleted);
    EXPECT_FALSE(goals->IsGoalCompleted(goals->GetSeason().Goals[GoalHandler::BasketballTable]))
        << "it counts toward the jackpot only at a game's end";
}

TEST_F(GoalHandlerTest, AGameEndCompletesItsGoalsWhichAreNotEarnedAgainUntilReArmed) {
    goals->Boston();
    ASSERT_EQ(goals->GetUnderCompletionGoals().at(0).Title, "Boston");
    goals->CompleteUnderCompletionGoals();
    const GoalInfo& boston = goals->GetSeason().Goals[GoalHandler::BostonGoal];
    EXPECT_TRUE(boston.IsCompleted);
    EXPECT_TRUE(goals->IsGoalCompleted(boston));

    goals->ResetUnderCompletion();
    goals->Boston();
    EXPECT_TRUE(Earned().empty()) << "completed and unclaimed";
    // Replacing the goal's entry is enough to let it be earned again, with no other change to the
    // season.
    goals->GetSeason().Goals[GoalHandler::BostonGoal] = {.Id = 4, .IsCompleted = false};
    goals->Boston();
    EXPECT_EQ(Earned(), std::vector<std::int32_t>{4}) << "re-armed";
}

TEST_F(GoalHandlerTest, TheSavedMapRestoresTheSeasonAndItsAbsenceResetsIt) {
    GoalSeason& season = goals->GetSeason();
    // Goal 8 is completed only in Goals and goal 9 only in CompletedGoals, so the expected text
    // shows that the two lists are saved independently, as "G" and "C".
    season.Goals[3].IsCompleted = true;
    season.Goals[3].IsRewardClaimed = true;
    season.Goals[8].IsCompleted = true;
    season.CompletedGoals[3] = 1;
    season.CompletedGoals[9] = 1;
    season.IsJackpotClaimed = true;
    const nlohmann::ordered_json saved = goals->GetGoalsData(nullptr);
    EXPECT_EQ(saved.dump(),
              R"({"Goals":{"HIP":"1","S0":{"F":"0","J":"1","C":["0","0","0","1","0","0","0","0","0","1"],)"
              R"("G":[{"c":"0","r":"0"},{"c":"0","r":"0"},{"c":"0","r":"0"},{"c":"1","r":"1"},)"
              R"({"c":"0","r":"0"},{"c":"0","r":"0"},{"c":"0","r":"0"},{"c":"0","r":"0"},)"
              R"({"c":"1","r":"0"},{"c":"0","r":"0"}]}}})");

    // A null map also locks the goals again, besides resetting the season.
    goals->SetGoalsData(nullptr);
    EXPECT_FALSE(goals->HasInstructionPassed);
    EXPECT_EQ(goals->GetGoalsData(nullptr)["Goals"]["S0"], GoalSeason::Constructed().GetSavedDictionary())
        << "back to the shipped season";

    goals->SetGoalsData(saved);
    EXPECT_EQ(goals->GetGoalsData(nullptr), saved);

    // Numbers count as their text; a short list changes only its own entries; junk changes nothing.
    goals->SetGoalsData(nlohmann::ordered_json::parse(
        R"({"Goals":{"HIP":1,"S0":{"C":["1",0],"G":["junk",{"r":"0"}],"J":0}}})"));
    // The "C" list sets entries 0 and 1 and leaves entry 3 at 1. In "G" the junk takes up position
    // 0, so the object after it applies to goal 1. The reference taken at the top still sees the
    // changes, since loading fills the same season object.
    EXPECT_TRUE(goals->HasInstructionPassed);
    EXPECT_EQ(season.CompletedGoals[0], 1);
    EXPECT_EQ(season.CompletedGoals[3], 1);
    EXPECT_FALSE(season.IsJackpotClaimed);
    EXPECT_TRUE(season.Goals[3].IsRewardClaimed);
}

}  // namespace
}  // namespace spades
