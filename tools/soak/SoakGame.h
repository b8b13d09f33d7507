#pragma once
// One soak game: the devices of its schedule meet in a room of the server, play a whole online game
// while the schedule holds their frames back, pauses them and takes some away, and after every hand the
// devices still at the table must agree on the cards, the books and the scores.

#include <cstdint>
#include <optional>
#include <string>

#include "soak/SoakSchedule.h"

namespace spades::soak {

struct GameResult {
    int hands = 0;            // hands that every device at the table agreed on
    int departures = 0;       // devices that left or lost their connection as scheduled
    int lostConnections = 0;  // devices told of a lost connection that the schedule didn't take away
    int forcedEndings = 0;    // devices whose game ended with a player gone
    int holds = 0;
    int pauses = 0;
    double gameSeconds = 0;
    std::string story;  // one line of what happened, for the log
    std::optional<std::string> failure;
};

// Plays the game over the relay of the spades-server on this loopback port, to the target.
GameResult PlaySoakGame(const SoakSchedule& schedule, std::uint16_t port, int target);

}  // namespace spades::soak
