// How many hands a second four computer seats play with nothing printed, as `spades-sim --quiet` does.

#include <benchmark/benchmark.h>

#include "game/rules/HouseRules.h"
#include "game/rules/PseudoRandom.h"
#include "sim/SimOptions.h"
#include "sim/SimulatedGame.h"

namespace {

// Rules, seed and game are set up before the timed loop, so their cost stays out of the figure.
// The fixed seed makes runs repeatable, and one game carries on through all the iterations.
void QuietHands(benchmark::State& state, const char* ruleDigits, int blind) {
    spades::ActiveHouseRules() = *spades::sim::ReadRuleDigits(ruleDigits, spades::HouseRules{});
    spades::PseudoRandom::SetSeed(20240611);
    spades::sim::SimulatedGame game(spades::ActiveHouseRules(), 0, blind);
    for (auto _ : state) {
        game.PlayNextHand(nullptr);
    }
    // One iteration is one hand, so the rate counter divides hands by elapsed time: 500 hands in
    // 0.25 s read as 2,000.
    state.counters["hands/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void DefaultRoomRules(benchmark::State& state) {
    QuietHands(state, "000111111200", 0);
}
void EveryRuleWithBlindBids(benchmark::State& state) {
    QuietHands(state, "011111011000", 7);
}

}  // namespace

BENCHMARK(DefaultRoomRules);
BENCHMARK(EveryRuleWithBlindBids);
BENCHMARK_MAIN();
