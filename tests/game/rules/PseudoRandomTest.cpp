/*
 * Pins the number sequence behind the deal to exact 32-bit values. Each step multiplies the shared
 * seed by 134775813, adds 1, wraps, and drops the sign before the result becomes the next seed, so
 * each test sets the seed first.
 */
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "game/rules/PseudoRandom.h"

namespace spades {
namespace {

TEST(PseudoRandom, GivesTheSameSequenceOnEveryDevice) {
    struct Case {
        std::int32_t seed;
        std::vector<std::int32_t> values;
    };
    const Case cases[] = {
        {1, {134775814, 596792289, 870078618, 902636291, 52902672}},
        {12345, {1655067934, 1242767767, 342459380, 1917230139}},
        {0, {1}},
        {-1, {134775812}},
    };
    for (const Case& c : cases) {
        PseudoRandom::SetSeed(c.seed);
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            EXPECT_EQ(PseudoRandom::Value(), c.values[i]) << "seed " << c.seed << " step " << i;
        }
    }
}

TEST(PseudoRandom, RangeTakesTheRemainderOfTheNextValue) {
    PseudoRandom::SetSeed(1);
    EXPECT_EQ(PseudoRandom::Range(0, 10), 4);
    EXPECT_EQ(PseudoRandom::Seed(), 134775814);
}

TEST(PseudoRandom, TheMostNegativeStepStaysNegativeAndWrapsOnWithoutOverflow) {
    PseudoRandom::SetSeed(-1498392781);
    // The most negative value has no positive counterpart in 32 bits and keeps its sign, so its
    // remainder by 2147483647 is -1. The next step wraps to -2147483647, whose sign can be
    // dropped.
    EXPECT_EQ(PseudoRandom::Range(0, std::numeric_limits<std::int32_t>::max()), -1);
    EXPECT_EQ(PseudoRandom::Seed(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(PseudoRandom::Value(), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace spades
