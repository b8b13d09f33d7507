/*
 * Moves both clocks on by one frame's real seconds and derives the calendar from the real clock,
 * so readings taken within one frame agree.
 */
#include "engine/Time.h"

namespace engine {

void Time::Advance(double realSeconds) {
    realDelta = realSeconds;
    delta = realSeconds * scale;
    real += realSeconds;
    scaled += delta;
    ++frame;
}

void Time::Reset() {
    scaled = real = delta = realDelta = 0;
    scale = 1;
    frame = 0;
}

std::chrono::system_clock::time_point Calendar::UtcNow() {
    const auto elapsed = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(Time::Real()));
    return startTime + elapsed;
}

}  // namespace engine
