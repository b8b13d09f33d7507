/*
 * Checks how command words become simulation options and how a string of twelve rule digits
 * becomes house rules. Reading is all or nothing: a good list gives a filled value, and one bad
 * word gives an empty optional. The refusals start from one good list and change a single thing at
 * a time, so each case fails for its own reason.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "sim/SimOptions.h"

namespace spades::sim {
namespace {

// Takes a vector so that a test can write its words as a braced list.
std::optional<SimOptions> Read(const std::vector<std::string_view>& args) {
    return ReadSimOptions(args);
}

TEST(SimOptions, ReadsTheFiveSettingsInAnyOrder) {
    const auto options = Read({"--hands", "3", "--quiet", "--blind", "6", "--hand-order", "4", "--rules",
                               "110000000100", "--seed", "-1498392781"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->seed, -1498392781);
    EXPECT_EQ(options->hands, 3);
    EXPECT_EQ(options->blind, 6);
    EXPECT_EQ(options->handOrder, 4);
    EXPECT_TRUE(options->quiet);
    // The first digit picks the target from a list: 0 gives 250, 1 gives 350 and 2 gives 500 in
    // these tests.
    EXPECT_EQ(options->rules.HouseTargetScore, 350);
    EXPECT_EQ(options->rules.Difficulty, 1);
    EXPECT_EQ(options->rules.DoubleSetIndex, 1);
    EXPECT_FALSE(options->rules.Bags);
}

TEST(SimOptions, ReadsEachRuleDigitIntoItsRule) {
    // The second digit is 7 yet Difficulty comes out as 1, so that digit isn't copied as it
    // stands. The tenth is the double set index, 0 here and 2 in the string below. What the digits
    // don't cover keeps its value from the rules passed in.
    const auto rules = ReadRuleDigits("271111111011", HouseRules{});
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->HouseTargetScore, 500);
    EXPECT_EQ(rules->Difficulty, 1);
    EXPECT_TRUE(rules->DiamondDueceHigh && rules->TenForTwo && rules->Bags && rules->FirstHandOpen &&
                rules->Boston && rules->SpadesLead && rules->Blind && rules->PowerClock &&
                rules->FirstHandBoard);
    EXPECT_EQ(rules->DoubleSetIndex, 0);
    EXPECT_TRUE(rules->Timer) << "the timer is not one of the digits";

    const auto defaults = ReadRuleDigits("000111111200", HouseRules{});
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->HouseTargetScore, 250);
    EXPECT_FALSE(defaults->DiamondDueceHigh);
    EXPECT_TRUE(defaults->TenForTwo && defaults->Bags && defaults->FirstHandOpen && defaults->Boston &&
                defaults->SpadesLead && defaults->Blind);
    EXPECT_EQ(defaults->DoubleSetIndex, 2);
    EXPECT_FALSE(defaults->PowerClock || defaults->FirstHandBoard);
}

TEST(SimOptions, RefusesAnythingMissingRepeatedOrMalformed) {
    const std::vector<std::string_view> good{"--seed", "1",       "--rules", "000111111200", "--hand-order",
                                             "0",      "--blind", "0",       "--hands",      "2"};
    // If the base list were refused, each case below would pass for the wrong reason.
    ASSERT_TRUE(Read(good));
    const auto with = [&](std::size_t at, std::string_view value) {
        auto args = good;
        args[at] = value;
        return args;
    };
    // The index given to with is a place in good: odd places hold values, so 3 is the rule digits
    // and 7 the blind bid. 2147483648 is one more than a 32-bit int holds, and the digit strings
    // are one short, one long, one with a letter and one whose tenth digit is 3.
    const std::vector<std::vector<std::string_view>> bad{
        {},
        {good.begin(), good.end() - 2},
        with(1, "x"),
        with(1, "2147483648"),
        with(3, "00011111120"),
        with(3, "0001111112000"),
        with(3, "00011111120a"),
        with(3, "000111111300"),
        with(5, "1.5"),
        with(7, "-1"),
        with(7, "14"),
        with(9, "0"),
        with(9, "-3"),
        with(0, "--sed"),
        [&] {
            auto args = good;
            args.insert(args.end(), {"--seed", "2"});
            return args;
        }(),
        [&] {
            auto args = good;
            args.insert(args.end(), {"--quiet", "--quiet"});
            return args;
        }(),
        [&] {
            auto args = good;
            args.push_back("--hands");
            return args;
        }(),
    };
    for (const auto& args : bad) {
        // The words are joined only to name the failing case.
        std::string line;
        for (auto arg : args) {
            line += std::string(arg) + " ";
        }
        EXPECT_FALSE(Read(args)) << line;
    }
}

}  // namespace
}  // namespace spades::sim
