/*
 * Multiplies the target's scale once, at Start, by a factor worked out from its size and the
 * canvas.
 */
#include "ui/widgets/UIScaler.h"

#include <algorithm>

#include "engine/Canvas.h"

namespace spades {

UIScaler::UIScaler(engine::Group part, float width)
    : Object("UIScaler"), target(std::move(part)), baseWidth(width) {}

void UIScaler::Start() {
    const engine::Vec2 size = target.Size();
    if (baseWidth < 1) {
        baseWidth = size.x;
    }
    // Both are divisors below, so a part without height or width keeps the scale it had.
    if (size.y <= 0 || baseWidth <= 0) {
        return;
    }
    const float factor =
        std::min(engine::Canvas::kHeight / size.y, engine::Canvas::kWidth / baseWidth) * kMargin;
    target.SetScale(target.Scale() * factor);
}

}  // namespace spades
