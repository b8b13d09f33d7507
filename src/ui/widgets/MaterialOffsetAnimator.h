#pragma once
// Scrolls a picture of a template within its box on scaled time, wrapping round: each second the
// picture's texture offset moves `speed` widths along x, and stays within one width of the start. The
// picture is moved by whole pixels of the window: a smaller step would show nothing new, yet the window
// would be drawn again for it in every frame of a slow drift. With a rest time it scrolls only while the
// player uses the screen: once the pointer has been left alone that long it stands, and it moves on from
// there at the next touch, so a screen left alone is not drawn again for it.

#include <optional>

#include "engine/Handles.h"
#include "engine/Object.h"
#include "engine/Vec.h"

namespace spades {

class MaterialOffsetAnimator : public engine::Object {
public:
    static constexpr float kDefaultSpeed = 1;

    // `restAfter`: real seconds without a touch after which the picture stands; none scrolls for ever.
    explicit MaterialOffsetAnimator(engine::ScrollingImage material, float speed = kDefaultSpeed,
                                    std::optional<double> restAfter = std::nullopt);

    // Widths of the picture a second; negative scrolls the other way.
    float speed;
    engine::Vec2 Offset() const { return offset; }

protected:
    void Start() override;
    void Update() override;

private:
    bool Resting() const;

    engine::ScrollingImage material;
    std::optional<double> restAfter;
    double started = 0;
    engine::Vec2 offset;
    engine::Vec2 shown{-1, -1};
};

}  // namespace spades
