#pragma once
// A panel of the table that slides in from one side when the game screen opens and out to one side when
// it closes, each slide with its sound.

#include "engine/Handles.h"
#include "engine/Object.h"
#include "engine/Sequence.h"
#include "engine/Vec.h"
#include "ui/AudioController.h"

namespace spades {

class InGameAnimatedObject : public engine::Object {
public:
    enum class Direction { top = 0, right = 1, bottom = 2, left = 3 };

    // `movement` is in world units, as the table's; the panel itself is a part of a template.
    InGameAnimatedObject(engine::Group panel, Direction enterDirection, Direction exitDirection,
                         AudioController::SFXid enterSfx, AudioController::SFXid exitSfx, int movement = 3);

    engine::Sequence EnterAnimation(float duration, float delay);
    engine::Sequence ExitAnimation(float duration, float delay);
    engine::Vec3 GetMovement(Direction direction) const;
    engine::Sequence Animate(engine::Vec2 start, engine::Vec2 end, float duration, float delay,
                             AudioController::SFXid sfx);

    bool isAnimating = false;
    engine::Vec2 enterPosition;
    engine::Vec2 exitPosition;

protected:
    // A panel waits out of sight until it first slides in.
    void Awake() override { panel.SetVisible(false); }

private:
    // A world offset as canvas pixels: world y points up, the canvas's down.
    static engine::Vec2 OnCanvas(engine::Vec3 world);

    engine::Group panel;
    Direction enterDirection;
    Direction exitDirection;
    AudioController::SFXid enterSfx;
    AudioController::SFXid exitSfx;
    int movement;
};

}  // namespace spades
