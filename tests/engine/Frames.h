#pragma once
// Runs frames of the scene without a window, for tests of objects and sequences.

#include "engine/Scene.h"
#include "engine/Time.h"

namespace enginetest {

constexpr double kFrame = 1.0 / 60;

inline void RunFrames(int count, double seconds = kFrame) {
    for (int i = 0; i < count; ++i) {
        engine::Time::Advance(seconds);
        engine::Scene::RunFrame();
    }
}

inline void RunSeconds(double seconds) {
    RunFrames(static_cast<int>(seconds / kFrame + 0.5));
}

}  // namespace enginetest
