#pragma once
// The command line of the soak: the first game's seed, how many games, the target of each, and the
// server to play over (one of its own when none is given).

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace spades::soak {

struct SoakOptions {
    std::int64_t seed = 1;
    int games = 1;
    int target = 150;
    std::uint16_t port = 0;  // a spades-server already listening on loopback; 0 starts one
    bool help = false;
};

inline constexpr std::string_view kUsage =
    R"(usage: spades-soak [--seed S] [--games N] [--target POINTS] [--port PORT] [--help]

Plays N online games, seeds S, S+1, ..., each with two to four devices of people in this one process
over a spades-server on loopback (its own, or the one listening on PORT of 127.0.0.1), the other seats
played by the computer. Each game's seed draws the deal, every player's bids and cards, and a schedule in
game time of message delays (a device's relay frames held back), pauses (the app-paused report, its
frames held meanwhile, now and then beyond the freeze wait) and departures (a device leaving the table,
or losing its connection to another one in its place).

After every hand it checks that every device still at the table has the same cards, books and scores;
a device that left, lost its connection or had its game ended by a lost player is no longer counted.
No device at the table may spend more than 600 s of game time on one hand. A failure prints its game's
seed and the command that plays it again, and the program ends with 1.

How far a seed replays: the deal, the choices and the schedule are the seed's alone, and each frame
waits briefly for the relay; which frame a message lands in still depends on the relay and the machine,
so where two devices' messages cross near the same moment a replay can take the other path.
)";

// Reads the arguments after the program's name; none when any is unknown, repeated or malformed.
std::optional<SoakOptions> ReadSoakOptions(std::span<const std::string_view> args);

}  // namespace spades::soak
