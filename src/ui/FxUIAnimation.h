#pragma once
// One-call shortcuts that move or scale a scene object, or a part of a template, from one value to
// another with an easing, once, over and over, or back and forth. Each target has one scale tween and
// one position tween: a second call replaces the one that is running.

#include <functional>

#include "engine/Handles.h"
#include "engine/Object.h"
#include "engine/Vec.h"

namespace spades {

class FxUIAnimation {
public:
    enum class Style { Once, Loop, PingPong };
    // From the normalised time (0 to 1) to the eased fraction.
    using Easing = std::function<float(float)>;

    // Scene objects: their local scale and local position, in world units.
    static void ScaleFrom(engine::Object& target, float duration, engine::Vec3 from, Easing method,
                          Style style = Style::Once, float delay = 0);
    static void ScaleTo(engine::Object& target, float duration, engine::Vec3 to, Easing method,
                        Style style = Style::Once, float delay = 0);
    static void ScaleFromTo(engine::Object& target, float duration, engine::Vec3 from, engine::Vec3 to,
                            Easing method, Style style = Style::Once, float delay = 0);
    static void PositionFrom(engine::Object& target, float duration, engine::Vec3 from, Easing method,
                             Style style = Style::Once, float delay = 0);
    static void PositionTo(engine::Object& target, float duration, engine::Vec3 to, Easing method,
                           Style style = Style::Once, float delay = 0);
    static void PositionFromTo(engine::Object& target, float duration, engine::Vec3 from, engine::Vec3 to,
                               Easing method, Style style = Style::Once, float delay = 0);

    // Parts of a template: their scale and their position in their parent, in canvas pixels (x and y).
    static void ScaleFrom(const engine::Group& target, float duration, engine::Vec3 from, Easing method,
                          Style style = Style::Once, float delay = 0);
    static void ScaleTo(const engine::Group& target, float duration, engine::Vec3 to, Easing method,
                        Style style = Style::Once, float delay = 0);
    static void ScaleFromTo(const engine::Group& target, float duration, engine::Vec3 from, engine::Vec3 to,
                            Easing method, Style style = Style::Once, float delay = 0);
    static void PositionFrom(const engine::Group& target, float duration, engine::Vec3 from, Easing method,
                             Style style = Style::Once, float delay = 0);
    static void PositionTo(const engine::Group& target, float duration, engine::Vec3 to, Easing method,
                           Style style = Style::Once, float delay = 0);
    static void PositionFromTo(const engine::Group& target, float duration, engine::Vec3 from,
                               engine::Vec3 to, Easing method, Style style = Style::Once, float delay = 0);
};

}  // namespace spades
