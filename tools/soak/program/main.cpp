// spades-soak: whole online games of several devices in one process over a spades-server on loopback,
// with their frames held back, pauses and departures drawn from a seed, checked after every hand.

#include <chrono>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "server/support/ServerProcess.h"
#include "soak/SoakGame.h"
#include "soak/SoakOptions.h"
#include "support/online/OnlineDevices.h"

namespace {

constexpr int kFailed = 1;
// Differs from kFailed so that a script can tell a rejected command line from a failed game.
constexpr int kBadArgument = 2;

}  // namespace

int main(int argc, char** argv) {
    using namespace spades::soak;
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto options = ReadSoakOptions(args);
    // Usage that was asked for goes to stdout with 0; a rejected line gets it on stderr with 2.
    if (!options || options->help) {
        fmt::print(options ? stdout : stderr, "{}", kUsage);
        return options ? 0 : kBadArgument;
    }
    spades::testing::OnlineDevices::EnsureApplication();
    // Declared outside the loop, so one server carries all the games and is held until main
    // returns. It stays null when --port names one already listening.
    std::unique_ptr<server::testing::ServerProcess> server;
    std::uint16_t port = options->port;
    if (port == 0) {
        server = std::make_unique<server::testing::ServerProcess>();
        port = server->Port();
    }
    const auto began = std::chrono::steady_clock::now();
    GameResult total;
    int failures = 0;
    for (int game = 0; game < options->games; ++game) {
        const std::int64_t seed = options->seed + game;
        const auto gameBegan = std::chrono::steady_clock::now();
        // The schedule is a temporary that lasts until this statement ends, which covers the
        // reference SoakGame keeps to it during the call.
        const GameResult result = PlaySoakGame(DrawSchedule(seed), port, options->target);
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - gameBegan;
        fmt::print("seed {}: {} hands in {:.0f} s of game time ({:.1f} s): {}\n", seed, result.hands,
                   result.gameSeconds, wall.count(), result.story);
        // A failed game is counted and the run goes on. The printed command needs only that game's
        // own seed: with --seed 5 --games 3, a failing third game prints --seed 7 --games 1.
        if (result.failure) {
            ++failures;
            fmt::print("FAILED seed {}: {}\n  again: spades-soak --seed {} --games 1 --target {}\n", seed,
                       *result.failure, seed, options->target);
        }
        // Only the counters are summed; the story, gameSeconds and failure of total keep their
        // defaults.
        total.hands += result.hands;
        total.departures += result.departures;
        total.lostConnections += result.lostConnections;
        total.forcedEndings += result.forcedEndings;
        total.holds += result.holds;
        total.pauses += result.pauses;
        // Output to a pipe or file is usually buffered, so flushing here keeps the lines of
        // finished games if a later one hangs or crashes.
        std::fflush(stdout);
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - began;
    fmt::print(
        "games {}, hands {}, holds {}, pauses {}, departures {}, other lost connections {}, forced endings "
        "{}, "
        "failures {}, wall {:.1f} s\n",
        options->games, total.hands, total.holds, total.pauses, total.departures, total.lostConnections,
        total.forcedEndings, failures, wall.count());
    fmt::print("{} passed, {} failed\n", options->games - failures, failures);
    return failures == 0 ? 0 : kFailed;
}
