/*
 * Builds its tweens on one timing loop, Run, which hands an eased fraction to a step function
 * frame by frame. The other sequences read the value the target starts from, wrap start and goal
 * in a step that mixes them, and await Run with it. Time comes from engine::Time, so a tween of
 * any length gets nowhere unless the frame loop advances the clocks. The Object versions test for
 * a target that is missing or goes away; the Group versions make no such test.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/Time.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct EaseName {
    std::string_view name;
    Ease ease;
};

constexpr EaseName kEaseNames[] = {
    {"linear", Ease::Linear},
    {"easeInSine", Ease::EaseInSine},
    {"easeOutSine", Ease::EaseOutSine},
    {"easeInOutSine", Ease::EaseInOutSine},
    {"easeInQuad", Ease::EaseInQuad},
    {"easeOutQuad", Ease::EaseOutQuad},
    {"easeInOutQuad", Ease::EaseInOutQuad},
};

double Now(Clock clock) {
    return clock == Clock::Real ? Time::Real() : Time::Scaled();
}

}  // namespace

std::optional<Ease> Tween::EaseNamed(std::string_view name) {
    for (const EaseName& each : kEaseNames) {
        if (each.name == name) {
            return each.ease;
        }
    }
    return std::nullopt;
}

float Tween::Apply(Ease ease, float t) {
    // The frame that ends a tween usually overshoots: 0.31 seconds into a 0.3 second tween gives t
    // = 1.03, which EaseInQuad would turn into 1.07 without the clamp.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::EaseInSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::EaseOutSine:
            return std::sin(t * kPi / 2);
        case Ease::EaseInOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::EaseInQuad:
            return t * t;
        case Ease::EaseOutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::EaseInOutQuad:
            // The halves meet at 0.5: t = 0.25 gives 2 * 0.0625 = 0.125, and t = 0.75 gives 1 -
            // 0.125 = 0.875.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::Linear:
            break;
    }
    return t;
}

Sequence Tween::Run(float seconds, Ease ease, Clock clock, std::function<void(float)> step) {
    const double start = Now(clock);
    step(0);
    // A length of zero or less skips the loop and goes straight from step(0) to step(1). On the
    // scaled clock, a time scale of 0 keeps the loop waiting without progress.
    while (seconds > 0 && Now(clock) - start < seconds) {
        co_await NextFrame{};
        step(Apply(ease, static_cast<float>((Now(clock) - start) / seconds)));
    }
    // Rounding in an easing can leave the last fraction just off 1, so the goal is set exactly
    // here; step must bear a repeated call with 1.
    step(1);
}

// Each step is named before it is awaited; see Until in Sequence.h for why.
Sequence Tween::Move(Ref<Object> target, Vec3 to, float seconds, Ease ease, Clock clock, Space space) {
    if (!target) {
        co_return;
    }
    const Vec3 from = space == Space::Local ? target->LocalPosition() : target->Position();
    auto step = [target, from, to, space](float t) {
        // Tested again at each step, as the object may go away between frames; Run then counts on
        // to the end without moving anything.
        if (target) {
            const Vec3 at = Vec3::Lerp(from, to, t);
            space == Space::Local ? target->SetLocalPosition(at) : target->SetPosition(at);
        }
    };
    co_await Run(seconds, ease, clock, step);
}

Sequence Tween::Turn(Ref<Object> target, Quat to, float seconds, Ease ease, Clock clock) {
    if (!target) {
        co_return;
    }
    const Quat from = target->LocalRotation();
    auto step = [target, from, to](float t) {
        if (target) {
            target->SetLocalRotation(Quat::Nlerp(from, to, t));
        }
    };
    co_await Run(seconds, ease, clock, step);
}

Sequence Tween::Scale(Ref<Object> target, Vec3 to, float seconds, Ease ease, Clock clock) {
    if (!target) {
        co_return;
    }
    const Vec3 from = target->LocalScale();
    auto step = [target, from, to](float t) {
        if (target) {
            target->SetLocalScale(Vec3::Lerp(from, to, t));
        }
    };
    co_await Run(seconds, ease, clock, step);
}

Sequence Tween::Fade(Ref<Object> target, float to, float seconds, Ease ease, Clock clock) {
    // Without a sprite there is no opacity to start from. The step asks for the sprite afresh
    // instead of keeping its pointer across frames.
    if (!target || target->GetSprite() == nullptr) {
        co_return;
    }
    const float from = target->GetSprite()->Opacity();
    auto step = [target, from, to](float t) {
        if (target && target->GetSprite() != nullptr) {
            target->GetSprite()->SetOpacity(from + (to - from) * t);
        }
    };
    co_await Run(seconds, ease, clock, step);
}

Sequence Tween::Move(Group target, Vec2 to, float seconds, Ease ease, Clock clock, Space space) {
    const Vec2 from = space == Space::Local ? target.Position() : target.CanvasPosition();
    auto step = [target, from, to, space](float t) {
        const Vec2 at = from + (to - from) * t;
        space == Space::Local ? target.SetPosition(at) : target.SetCanvasPosition(at);
    };
    co_await Run(seconds, ease, clock, step);
}

Sequence Tween::Fade(Group target, float to, float seconds, Ease ease, Clock clock) {
    const float from = target.Opacity();
    auto step = [target, from, to](float t) { target.SetOpacity(from + (to - from) * t); };
    co_await Run(seconds, ease, clock, step);
}

Sequence Tween::Scale(Group target, float to, float seconds, Ease ease, Clock clock) {
    const float from = target.Scale();
    auto step = [target, from, to](float t) { target.SetScale(from + (to - from) * t); };
    co_await Run(seconds, ease, clock, step);
}

}  // namespace engine
