#pragma once
// Scrolls a picture of a template within its box on scaled time, wrapping round: each second the
// picture's texture offset moves `speed` widths along x, and stays within one width of the start. The
// picture is moved by whole pixels of the window: a smaller step would show nothing new, yet the window
// would be drawn again for it in every frame of a slow drift.

#include "engine/Handles.h"
#include "engine/Object.h"
#include "engine/Vec.h"

namespace spades {

class MaterialOffsetAnimator : public engine::Object {
public:
    static constexpr float kDefaultSpeed = 1;

    explicit MaterialOffsetAnimator(engine::ScrollingImage material, float speed = kDefaultSpeed);

    // Widths of the picture a second; negative scrolls the other way.
    float speed;
    engine::Vec2 Offset() const { return offset; }

protected:
    void Update() override;

private:
    engine::ScrollingImage material;
    engine::Vec2 offset;
    engine::Vec2 shown{-1, -1};
};

}  // namespace spades
