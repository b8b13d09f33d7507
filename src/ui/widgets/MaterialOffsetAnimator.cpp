#include "ui/widgets/MaterialOffsetAnimator.h"

#include <cmath>

#include "engine/Time.h"

namespace spades {

MaterialOffsetAnimator::MaterialOffsetAnimator(engine::ScrollingImage material, float speed)
    : Object("MaterialOffsetAnimator"), speed(speed), material(std::move(material)) {}

void MaterialOffsetAnimator::Update() {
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
        return across >= 1 ? std::round(value * across) / across : value;
    };
    const engine::Vec2 step{toPixels(offset.x, pixels.x), toPixels(offset.y, pixels.y)};
    if (step.x != shown.x || step.y != shown.y) {
        material.SetTextureOffset(step);
        shown = step;
    }
}

}  // namespace spades
