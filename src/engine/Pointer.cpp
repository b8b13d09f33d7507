#include "engine/Pointer.h"

#include "engine/Canvas.h"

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
    position = canvas;
}

void Pointer::Release(Vec2 canvas) {
    down = false;
    releasedSince = true;
    position = canvas;
}

void Pointer::BeginFrame() {
    held = down;
    justPressed = pressedSince;
    justReleased = releasedSince;
    pressedSince = releasedSince = false;
}

void Pointer::Reset() {
    down = pressedSince = releasedSince = held = justPressed = justReleased = false;
    position = {};
}

}  // namespace engine
