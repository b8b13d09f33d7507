// spades-sim: four computer seats play a number of hands from a seed, one JSON line a hand.

#include <cstdio>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "game/rules/HouseRules.h"
#include "game/rules/PseudoRandom.h"
#include "sim/SimOptions.h"
#include "sim/SimulatedGame.h"

namespace {
constexpr int kBadArgument = 2;
}

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto options = spades::sim::ReadSimOptions(args);
    if (!options) {
        fmt::print(stderr, "{}\n", spades::sim::kUsage);
        return kBadArgument;
    }
    // The game keeps a reference to this shared rule set, so it is filled before the game is
    // built. The seed is set before the first deal, which makes a run repeatable.
    spades::ActiveHouseRules() = options->rules;
    spades::PseudoRandom::SetSeed(options->seed);
    spades::sim::SimulatedGame game(spades::ActiveHouseRules(), options->handOrder, options->blind);
    spades::sim::HandRecord record;
    for (std::int64_t hand = 0; hand < options->hands; ++hand) {
        const bool last = hand + 1 == options->hands;
        const bool shown = !options->quiet || last;
        // Quiet runs still play every hand, because scores and the generator carry forward; just
        // the last is recorded and printed.
        game.PlayNextHand(shown ? &record : nullptr);
        if (shown) {
            fmt::print("{}\n", record.ToJson());
        }
    }
    return 0;
}
