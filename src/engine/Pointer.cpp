/*
 * Collects pointer events between frames and turns them into one frame's state in BeginFrame. The
 * position is not held back: it changes as soon as an event arrives.
 */
#include "engine/Pointer.h"

#include "engine/Canvas.h"
#include "engine/Time.h"

namespace engine {

Vec3 Pointer::WorldPosition() {
    return Canvas::ToWorld(position);
}

void Pointer::Press(Vec2 canvas) {
    down = true;
    pressedSince = true;
    position = canvas;
}

void Pointer::Move(Vec2 canvas) {
    movedSince = true;
    position = canvas;
}

void Pointer::Release(Vec2 canvas) {
    down = false;
    releasedSince = true;
    position = canvas;
}

void Pointer::BeginFrame() {
    // A press and release between two frames gives held false, but just pressed and just released
    // both true.
    held = down;
    justPressed = pressedSince;
    justReleased = releasedSince;
    if (down || pressedSince || releasedSince || movedSince) {
        lastUse = Time::Real();
    }
    pressedSince = releasedSince = movedSince = false;
}

void Pointer::Reset() {
    down = pressedSince = releasedSince = movedSince = held = justPressed = justReleased = false;
    lastUse = 0;
    position = {};
}

}  // namespace engine
