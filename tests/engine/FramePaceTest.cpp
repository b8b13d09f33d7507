/*
 * Tests the planner that tells a loop how long to wait before its next frame. After a frame it
 * hears whether anything was busy and how soon the next wait ends, and its answers lie between one
 * display frame and the longest sleep.
 */
#include <gtest/gtest.h>

#include "engine/FramePace.h"

namespace {

using engine::FrameActivity;
using engine::FramePace;

constexpr double kFrame = FramePace::kFrameSeconds;
constexpr double kNone = std::numeric_limits<double>::infinity();

// Runs quiet frames at the display's pace for that long; the interval the last one planned.
double QuietFor(FramePace& pace, double seconds, double nextWait = kNone) {
    // With zero seconds the loop below runs no frame and this value comes back, so the case
    // without quiet time feeds a frame itself.
    double planned = kFrame;
    for (double passed = 0; passed < seconds; passed += kFrame) {
        planned = pace.AfterFrame({.busy = false, .nextWait = nextWait}, kFrame);
    }
    return planned;
}

TEST(FramePace, KeepsTheDisplaysPaceUntilTheScreenHasStoodStillThenSleepsTillTheNextWait) {
    struct Case {
        const char* what;
        double quiet;
        double nextWait;
        double planned;
    };
    const Case cases[] = {
        {"just drawn", 0, kNone, kFrame},
        {"still for less than the moment", FramePace::kStillAfterSeconds - 0.1, 0.1, kFrame},
        {"still, nothing waits for time", 1, kNone, FramePace::kLongestSleepSeconds},
        {"still, a wait ends soon", 1, 0.05, 0.05},
        {"still, a wait ends within a frame", 1, 0.001, kFrame},
        {"still, a sequence waits for the next frame", 1, 0, kFrame},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        FramePace pace;
        // A busy frame comes first, so that the quiet time starts from a known point. Once still,
        // a wait of 0.05 s is slept as it is, while 0.001 s and 0 are raised to one display frame.
        pace.AfterFrame({.busy = true}, kFrame);
        EXPECT_DOUBLE_EQ(each.quiet > 0 ? QuietFor(pace, each.quiet, each.nextWait)
                                        : pace.AfterFrame({.busy = true}, kFrame),
                         each.planned);
    }
}

TEST(FramePace, ATouchOrAPictureBringsBackTheDisplaysPace) {
    FramePace pace;
    QuietFor(pace, 1);
    ASSERT_TRUE(pace.Still());
    pace.Wake();
    EXPECT_FALSE(pace.Still());
    EXPECT_DOUBLE_EQ(pace.AfterFrame({}, kFrame), kFrame) << "woken by the player";

    QuietFor(pace, 1);
    EXPECT_DOUBLE_EQ(pace.AfterFrame({.busy = true}, FramePace::kLongestSleepSeconds), kFrame)
        << "a frame after a sleep drew something";
    // One frame beyond the threshold, so the quiet time is surely past it.
    EXPECT_DOUBLE_EQ(QuietFor(pace, FramePace::kStillAfterSeconds + kFrame), FramePace::kLongestSleepSeconds);
}

}  // namespace
