#pragma once
// How soon the window's frame loop runs its next frame. While anything is drawn, touched or animated,
// frames come at the display's pace; once a screen has stood still for a moment the loop sleeps, waking
// for the next timed wait that ends, for anything that arrives from outside, and ten times a second for
// what the game only polls (the clocks that screens read in their frames, files), so that these are
// late by a tenth of a second at most.

#include <limits>

namespace engine {

// What a frame and the time since the one before it saw.
struct FrameActivity {
    // The window drew a picture, the player touched it, or the templates' animations ran.
    bool busy = false;
    // Seconds until the earliest timed wait ends; 0 when a sequence waits for the next frame.
    double nextWait = std::numeric_limits<double>::infinity();
};

class FramePace {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    // How long a screen shows nothing new before the loop slows down.
    static constexpr double kStillAfterSeconds = 0.5;
    // The longest sleep of a still screen, for what the game polls.
    static constexpr double kLongestSleepSeconds = 0.1;

    // Seconds until the frame after the one just run, which lasted `frameSeconds`.
    double AfterFrame(const FrameActivity& seen, double frameSeconds);
    // Something arrived from outside: frames at the display's pace again.
    void Wake() { quietSeconds = 0; }
    bool Still() const { return quietSeconds >= kStillAfterSeconds; }

private:
    double quietSeconds = 0;
};

}  // namespace engine
