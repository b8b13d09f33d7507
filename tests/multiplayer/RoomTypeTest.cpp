// The twelve digits of a room's house rules, written from the saved rules and read into the active ones.

#include <gtest/gtest.h>

#include "multiplayer/RoomType.h"

namespace spades {
namespace {

// Checks the twelve-digit text for a room's rules in both directions, and what reading does with
// rules that the text doesn't hold or that have no digit of their own. Read takes the rules in
// force as its second argument and returns nothing for malformed text.
TEST(RoomTypeTest, RulesAreWrittenAndReadOneDigitEach) {
    HouseRules allOff{.HouseTargetScore = 350, .Difficulty = 2, .DoubleSetIndex = 1};
    EXPECT_EQ(RoomType::Write(allOff), "110000000100");
    const auto read = RoomType::Read("110000000100", HouseRules{});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->HouseTargetScore, 350);
    // The round trip isn't exact: Difficulty 2 went in, was written as 1 and is read as 1.
    EXPECT_EQ(read->Difficulty, 1);
    EXPECT_FALSE(read->Bags || read->Boston || read->Blind || read->PowerClock || read->FirstHandBoard);
    EXPECT_EQ(read->DoubleSetIndex, 1);

    const HouseRules defaults = *RoomType::Read(RoomType::kDefault, HouseRules{});
    EXPECT_EQ(defaults.HouseTargetScore, 250);
    EXPECT_TRUE(defaults.TenForTwo && defaults.Bags && defaults.FirstHandOpen && defaults.Boston &&
                defaults.SpadesLead && defaults.Blind);
    EXPECT_FALSE(defaults.DiamondDueceHigh || defaults.PowerClock || defaults.FirstHandBoard);
    EXPECT_EQ(defaults.DoubleSetIndex, 2);
    EXPECT_EQ(RoomType::Write(defaults), RoomType::kDefault);
}

TEST(RoomTypeTest, TargetsAndTheTimerFollowTheirOwnRules) {
    // The first digit stands for a target, not the score itself: 350 was written as 1 above, while
    // 400 and 500 share 2. A first digit of 9 is still read, as 500.
    EXPECT_EQ(RoomType::Write(HouseRules{.HouseTargetScore = 500})[0], '2');
    EXPECT_EQ(RoomType::Write(HouseRules{.HouseTargetScore = 400})[0], '2');
    EXPECT_EQ(RoomType::Read("900111111200", HouseRules{})->HouseTargetScore, 500);
    // The room type doesn't carry the timer: reading keeps the one in force.
    EXPECT_FALSE(RoomType::Read(RoomType::kDefault, HouseRules{.Timer = false})->Timer);
    EXPECT_TRUE(RoomType::Read(RoomType::kDefault, HouseRules{.Timer = true})->Timer);
}

TEST(RoomTypeTest, AnythingButTwelveDigitsIsNoRoomType) {
    // The last three are twelve characters long, so counting characters isn't enough; each one
    // must be a digit.
    for (const char* malformed :
         {"", "00011111120", "0001111112000", "00011111120x", "000111111 00", "-00111111200"}) {
        EXPECT_FALSE(RoomType::Read(malformed, HouseRules{})) << '"' << malformed << '"';
    }
}

}  // namespace
}  // namespace spades
