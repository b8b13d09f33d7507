#pragma once
// What one soak game holds, drawn from its seed alone: how many devices of people sit, the rules, and
// when in game time each device has its relay frames held back, pauses, or leaves.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace spades::soak {

enum class EventKind {
    Hold,   // the device reads no relay frames for a while
    Pause,  // the app-paused report, frames held meanwhile, then the resumed one
    Leave,  // the player leaves the table
    Drop,   // another connection under the device's id costs it its own
};

struct SoakEvent {
    double at = 0;  // seconds of game time after the start
    int device = 0;
    EventKind kind = EventKind::Hold;
    double seconds = 0;  // how long a hold or a pause lasts
};

struct SoakSchedule {
    std::int64_t seed = 0;
    int people = 4;
    bool blind = false;
    std::vector<SoakEvent> events;  // in the order of their times
};

SoakSchedule DrawSchedule(std::int64_t seed);

const char* NameOf(EventKind kind);

// A player's own choices come from a generator of the seed and the device, never from the dealing
// generator that every device shares.
std::mt19937 PlayerChoices(std::int64_t seed, int device);

}  // namespace spades::soak
