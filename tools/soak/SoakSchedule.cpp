/*
 * Draws the people, the blind rule and the timed events of a game from one seeded generator. Each
 * draw moves that generator on, so adding, dropping or reordering one changes what the later draws
 * give for the same seed. Events are gathered device by device, departures last, and then sorted
 * by time. PlayerChoices seeds a separate generator for each device.
 */
#include "soak/SoakSchedule.h"

#include <algorithm>

namespace spades::soak {

namespace {

constexpr int kLeastPeople = 2;
constexpr int kMostPeople = 4;
// A game to 150 takes some 400 to 900 seconds of game time; events are drawn over the longest.
constexpr double kScheduleSeconds = 900;
constexpr double kMeanHoldGap = 20;
constexpr double kPauseChance = 0.25;
constexpr double kFirstDepartureChance = 0.5;
// Tried only after a first departure, so two devices go in 0.5 * 0.2 = 10% of the schedules.
constexpr double kSecondDepartureChance = 0.2;
constexpr double kEarliestDeparture = 10;
constexpr std::uint64_t kDeviceStride = 7919;

// A hold is mostly a moment's lag, sometimes long enough that a turn waits, now and then beyond the wait
// before the master takes the seat over.
double HoldSeconds(std::mt19937& draw) {
    // One draw picks the band and a second the length: 0.8 falls in the middle band and gives 2 to
    // 12 s. The last band keeps 5%.
    const double kind = std::uniform_real_distribution<>(0, 1)(draw);
    if (kind < 0.7) {
        return std::uniform_real_distribution<>(0.05, 1.5)(draw);
    }
    if (kind < 0.95) {
        return std::uniform_real_distribution<>(2, 12)(draw);
    }
    return std::uniform_real_distribution<>(15, 35)(draw);
}

// A pause is mostly short; one in five outlasts the freeze wait and ends the game on that device.
double PauseSeconds(std::mt19937& draw) {
    if (std::uniform_real_distribution<>(0, 1)(draw) < 0.8) {
        return std::uniform_real_distribution<>(1, 20)(draw);
    }
    return std::uniform_real_distribution<>(62, 75)(draw);
}

}  // namespace

SoakSchedule DrawSchedule(std::int64_t seed) {
    std::mt19937 draw(static_cast<std::uint32_t>(seed));
    SoakSchedule schedule;
    schedule.seed = seed;
    schedule.people = std::uniform_int_distribution<>(kLeastPeople, kMostPeople)(draw);
    schedule.blind = std::bernoulli_distribution(0.5)(draw);
    std::uniform_real_distribution<> anytime(0, kScheduleSeconds);
    for (int device = 0; device < schedule.people; ++device) {
        std::exponential_distribution<> gap(1 / kMeanHoldGap);
        // The gap runs from one hold's start to the next, so a long hold can overlap its
        // successor. A mean of 20 s makes about 45 holds a device over 900 s.
        for (double t = gap(draw); t < kScheduleSeconds; t += gap(draw)) {
            schedule.events.push_back({t, device, EventKind::Hold, HoldSeconds(draw)});
        }
        if (std::bernoulli_distribution(kPauseChance)(draw)) {
            // A braced list is evaluated left to right, so the time is always drawn before the
            // length; the arguments of a plain call would have no such order.
            schedule.events.push_back({anytime(draw), device, EventKind::Pause, PauseSeconds(draw)});
        }
    }
    std::vector<int> staying(static_cast<std::size_t>(schedule.people));
    for (int i = 0; i < schedule.people; ++i) {
        staying[static_cast<std::size_t>(i)] = i;
    }
    std::ranges::shuffle(staying, draw);
    const auto depart = [&](double chance) {
        if (staying.empty() || !std::bernoulli_distribution(chance)(draw)) {
            return false;
        }
        // Taking the device off the list keeps a second departure from picking it again.
        const int device = staying.back();
        staying.pop_back();
        const EventKind kind = std::bernoulli_distribution(0.5)(draw) ? EventKind::Leave : EventKind::Drop;
        const double at = std::uniform_real_distribution<>(kEarliestDeparture, kScheduleSeconds)(draw);
        schedule.events.push_back({at, device, kind, 0});
        return true;
    };
    if (depart(kFirstDepartureChance)) {
        depart(kSecondDepartureChance);
    }
    // Stable, so events at equal times keep the order they were drawn in.
    std::ranges::stable_sort(schedule.events, {}, &SoakEvent::at);
    return schedule;
}

const char* NameOf(EventKind kind) {
    switch (kind) {
        case EventKind::Hold:
            return "hold";
        case EventKind::Pause:
            return "pause";
        case EventKind::Leave:
            return "leave";
        case EventKind::Drop:
            return "drop";
    }
    return "";
}

std::mt19937 PlayerChoices(std::int64_t seed, int device) {
    // The stride is unsigned, so a large product wraps before the cut to 32 bits. Seed 1 with
    // device 2 gives 7921, and seed 2 starts at 15838, clear of seed 1's few devices.
    return std::mt19937(
        static_cast<std::uint32_t>(seed * kDeviceStride + static_cast<std::uint64_t>(device)));
}

}  // namespace spades::soak
