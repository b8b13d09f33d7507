#pragma once
// The canvas every screen is laid out on, and how the table's world falls on it: 1080 x 1920 pixels
// scaled to the window with its proportions kept; world (0, 0) at the centre, one unit = 192 pixels,
// world y up and canvas y down.

#include "engine/Vec.h"

namespace engine {

struct Canvas {
    static constexpr float kWidth = 1080;
    static constexpr float kHeight = 1920;
    static constexpr float kPixelsPerUnit = 192;

    static Vec2 FromWorld(Vec3 world) {
        return {kWidth / 2 + world.x * kPixelsPerUnit, kHeight / 2 - world.y * kPixelsPerUnit};
    }
    static Vec3 ToWorld(Vec2 canvas) {
        return {(canvas.x - kWidth / 2) / kPixelsPerUnit, (kHeight / 2 - canvas.y) / kPixelsPerUnit, 0};
    }
};

}  // namespace engine
