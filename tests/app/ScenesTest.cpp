#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "app/Scenes.h"
#include "engine/Random.h"
#include "game/rules/PseudoRandom.h"

namespace spades {
namespace {

// What the driver's `seed N` does: the whole game, the deal included, takes the seed.
TEST(SeededRun, TheDealFollowsEverySeedGivenToTheEngine) {
    Scenes::SeedTheDealWithTheEngine();
    Scenes::SeedTheDealWithTheEngine();  // a second start of the scenes adds no second follower
    struct Case {
        std::uint64_t given;
        std::int32_t dealt;
    };
    const Case cases[] = {{112, 112}, {0, 0}, {(std::uint64_t{1} << 32) + 7, 7}, {0xffffffffu, -1}};
    for (const Case& each : cases) {
        PseudoRandom::SetSeed(12345);
        engine::Random::SeedAll(each.given);
        EXPECT_EQ(PseudoRandom::Seed(), each.dealt) << "seed " << each.given;
        std::vector<std::int32_t> drawn;
        for (int i = 0; i < 4; ++i) {
            drawn.push_back(PseudoRandom::Value());
        }
        PseudoRandom::SetSeed(each.dealt);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(PseudoRandom::Value(), drawn[static_cast<std::size_t>(i)]) << "seed " << each.given;
        }
    }
}

}  // namespace
}  // namespace spades
