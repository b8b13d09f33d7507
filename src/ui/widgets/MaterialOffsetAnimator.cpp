/*
 * Advances a texture offset each frame and passes it to the picture only when it reaches a new
 * whole pixel.
 */
#include "ui/widgets/MaterialOffsetAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/Pointer.h"
#include "engine/Time.h"

namespace spades {

MaterialOffsetAnimator::MaterialOffsetAnimator(engine::ScrollingImage material, float speed,
                                               std::optional<double> restAfter)
    : Object("MaterialOffsetAnimator"), speed(speed), material(std::move(material)), restAfter(restAfter) {}

void MaterialOffsetAnimator::Start() {
    started = engine::Time::Real();
}

bool MaterialOffsetAnimator::Resting() const {
    // Counting from the later of start and last touch gives a newly opened screen its full
    // scrolling time, even if the pointer was idle long before.
    return restAfter && engine::Time::Real() - std::max(started, engine::Pointer::LastUse()) > *restAfter;
}

void MaterialOffsetAnimator::Update() {
    if (Resting()) {
        return;
    }
    offset.x += engine::Time::Delta() * speed;
    // Brought back by one width at a time, so a long run never loses precision and the picture, which
    // repeats every width, doesn't jump.
    if (offset.x > 1) {
        offset.x -= 1;
    } else if (offset.x < 0) {
        offset.x += 1;
    }
    const engine::Vec2 pixels = material.SizeInPixels();
    const auto toPixels = [](float value, float across) {
        // At 200 pixels across, 0.0126 becomes 2.52, rounds to 3 and gives 0.015. A size below one
        // pixel skips the division.
        return across >= 1 ? std::round(value * across) / across : value;
    };
    const engine::Vec2 step{toPixels(offset.x, pixels.x), toPixels(offset.y, pixels.y)};
    if (step.x != shown.x || step.y != shown.y) {
        material.SetTextureOffset(step);
        shown = step;
    }
}

}  // namespace spades
