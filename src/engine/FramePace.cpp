/*
 * Adds up the quiet time and picks the next delay: 1/60 s, or up to 0.1 s once still.
 */
#include "engine/FramePace.h"

#include <algorithm>

namespace engine {

double FramePace::AfterFrame(const FrameActivity& seen, double frameSeconds) {
    quietSeconds = seen.busy ? 0 : quietSeconds + frameSeconds;
    if (!Still()) {
        return kFrameSeconds;
    }
    return std::clamp(seen.nextWait, kFrameSeconds, kLongestSleepSeconds);
}

}  // namespace engine
