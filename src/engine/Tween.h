#pragma once
// Tweens: sequences that move a value from where it stands to a target over a time, on scaled or real
// time, with a named easing. Start one on the object it moves (its end ends the tween):
//   panel.StartSequence(Tween::MoveCanvas(panelGroup, target, 0.3f, Ease::EaseOutSine, Clock::Real));

#include <functional>
#include <optional>
#include <string_view>

#include "engine/Handles.h"
#include "engine/Quat.h"
#include "engine/Sequence.h"
#include "engine/Vec.h"

namespace engine {

enum class Ease { Linear, EaseInSine, EaseOutSine, EaseInOutSine, EaseInQuad, EaseOutQuad, EaseInOutQuad };
enum class Clock { Scaled, Real };
enum class Space { Local, World };

class Tween {
public:
    static std::optional<Ease> EaseNamed(std::string_view name);
    static float Apply(Ease ease, float t);

    // Calls `step` with the eased fraction each frame from 0 (at once) to exactly 1 at the end.
    static Sequence Run(float seconds, Ease ease, Clock clock, std::function<void(float)> step);

    static Sequence Move(Ref<Object> target, Vec3 to, float seconds, Ease ease, Clock clock, Space space);
    static Sequence Turn(Ref<Object> target, Quat to, float seconds, Ease ease, Clock clock);
    static Sequence Scale(Ref<Object> target, Vec3 to, float seconds, Ease ease, Clock clock);
    // The opacity of the target's sprite.
    static Sequence Fade(Ref<Object> target, float to, float seconds, Ease ease, Clock clock);

    // Template parts, in canvas pixels: the local position (Space::Local) or the canvas position.
    static Sequence Move(Group target, Vec2 to, float seconds, Ease ease, Clock clock, Space space);
    static Sequence Fade(Group target, float to, float seconds, Ease ease, Clock clock);
    static Sequence Scale(Group target, float to, float seconds, Ease ease, Clock clock);
};

}  // namespace engine
