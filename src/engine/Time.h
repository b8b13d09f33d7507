#pragma once
// The game's clocks: scaled time, which the time scale slows or stops (0 pauses a single-player game),
// and real time since start-up, which nothing stops. Every wait and every animation reads them, so a
// stepped frame loop moves the whole game.

#include <chrono>
#include <cstdint>

namespace engine {

class Time {
public:
    static double Scaled() { return scaled; }
    static double Real() { return real; }
    // Scaled seconds of the current frame.
    static float Delta() { return static_cast<float>(delta); }
    static float RealDelta() { return static_cast<float>(realDelta); }
    static float Scale() { return static_cast<float>(scale); }
    static void SetScale(float value) { scale = value < 0 ? 0 : value; }
    static std::int64_t Frame() { return frame; }

    // Called by the frame loop once before each frame.
    static void Advance(double realSeconds);
    static void Reset();

private:
    static inline double scaled = 0;
    static inline double real = 0;
    static inline double delta = 0;
    static inline double realDelta = 0;
    static inline double scale = 1;
    static inline std::int64_t frame = 0;
};

// The date and time of day, UTC: the wall clock at start-up moved on by real time, so that a stepped
// game's calendar moves with its frames.
class Calendar {
public:
    static std::chrono::system_clock::time_point UtcNow();
    static void SetStart(std::chrono::system_clock::time_point start) { startTime = start; }

private:
    static inline std::chrono::system_clock::time_point startTime = std::chrono::system_clock::now();
};

}  // namespace engine
