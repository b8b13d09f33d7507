#pragma once
// The primary pointer (a finger or the mouse's first button) as the current frame sees it: held, just
// pressed, just released, and where it is on the canvas and in the world.

#include "engine/Vec.h"

namespace engine {

class Pointer {
public:
    static bool Held() { return held; }
    static bool JustPressed() { return justPressed; }
    static bool JustReleased() { return justReleased; }
    static Vec2 CanvasPosition() { return position; }
    static Vec3 WorldPosition();
    // The real time of the last frame that saw the pointer held, pressed, moved or released; 0 before any.
    static double LastUse() { return lastUse; }

    // Fed by the window between frames.
    static void Press(Vec2 canvas);
    static void Move(Vec2 canvas);
    static void Release(Vec2 canvas);
    // Called by the frame loop: what arrived since the last frame becomes this frame's state.
    static void BeginFrame();
    static void Reset();

private:
    static inline bool down = false;
    static inline bool pressedSince = false;
    static inline bool releasedSince = false;
    static inline bool movedSince = false;
    static inline double lastUse = 0;
    static inline bool held = false;
    static inline bool justPressed = false;
    static inline bool justReleased = false;
    static inline Vec2 position;
};

}  // namespace engine
