/*
 * Slides a panel between its resting place and a point off to one side, with a sound as the motion
 * starts. EnterAnimation and ExitAnimation work out the two end points through GetMovement and
 * OnCanvas, then hand them to Animate, which moves the panel frame by frame. Both measure from
 * where the panel stands when they begin, so its position at that moment decides the whole slide.
 */
#include "game/table/InGameAnimatedObject.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/Time.h"
#include "ui/AudioController.h"

namespace spades {

// The base class is initialised before the fields, so panel.Name() still reads the parameter
// before it is moved from.
InGameAnimatedObject::InGameAnimatedObject(engine::Group panel, Direction enterDirection,
                                           Direction exitDirection, AudioController::SFXid enterSfx,
                                           AudioController::SFXid exitSfx, int movement)
    : Object(panel.Name()),
      panel(std::move(panel)),
      enterDirection(enterDirection),
      exitDirection(exitDirection),
      enterSfx(enterSfx),
      exitSfx(exitSfx),
      movement(movement) {}

engine::Vec3 InGameAnimatedObject::GetMovement(Direction direction) const {
    const auto m = static_cast<float>(movement);
    switch (direction) {
        case Direction::top:
            return {0, m, 0};
        case Direction::right:
            return {m, 0, 0};
        case Direction::bottom:
            return {0, -m, 0};
        case Direction::left:
            return {-m, 0, 0};
    }
    return {};
}

// With movement 3, top gives the world offset (0, 3, 0), which becomes y = -3 * kPixelsPerUnit
// here, a point above the panel on the canvas.
engine::Vec2 InGameAnimatedObject::OnCanvas(engine::Vec3 world) {
    return {world.x * engine::Canvas::kPixelsPerUnit, -world.y * engine::Canvas::kPixelsPerUnit};
}

// isAnimating covers the delay as well as the motion, because Animate does the waiting.
engine::Sequence InGameAnimatedObject::EnterAnimation(float duration, float delay) {
    isAnimating = true;
    const engine::Vec2 restingPlace = panel.Position();
    enterPosition = restingPlace + OnCanvas(GetMovement(enterDirection));
    co_await Animate(enterPosition, restingPlace, duration, delay, enterSfx);
    isAnimating = false;
}

engine::Sequence InGameAnimatedObject::ExitAnimation(float duration, float delay) {
    isAnimating = true;
    const engine::Vec2 current = panel.Position();
    exitPosition = current + OnCanvas(GetMovement(exitDirection));
    co_await Animate(current, exitPosition, duration, delay, exitSfx);
    isAnimating = false;
}

engine::Sequence InGameAnimatedObject::Animate(engine::Vec2 start, engine::Vec2 end, float duration,
                                               float delay, AudioController::SFXid sfx) {
    float t = 0;
    panel.SetPosition(start);
    panel.SetVisible(true);
    co_await engine::Seconds{delay};
    AudioController::PlaySFX(sfx);
    while (t < duration) {
        t += engine::Time::Delta();
        // The last frame usually overshoots: with duration 0.5 and t at 0.52 the ratio is 1.04,
        // and the clamp puts the panel exactly on end.
        panel.SetPosition(start + (end - start) * std::clamp(t / duration, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
}

}  // namespace spades
