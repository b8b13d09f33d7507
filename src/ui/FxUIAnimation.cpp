/*
 * Runs the scale and position tweens behind the public calls, for scene objects and for parts of a
 * template. A public call fills in the end it wasn't given from the target's present value and
 * hands both ends to PlayOn, which wraps the write to the target in a function of the eased
 * fraction. TweenOf then finds or makes the FxTween child that carries this kind of tween, and
 * Play restarts it. The child's sequence calls that function frame by frame on scaled time.
 */
#include "ui/FxUIAnimation.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Time.h"

namespace spades {
namespace {

using Easing = FxUIAnimation::Easing;
using Style = FxUIAnimation::Style;
using engine::Vec3;

enum class Kind { Scale, Position };

// The tween of one kind that a target carries: a child object of the target (or of the template part's
// screen) that plays one tween at a time, so that a new one replaces it.
class FxTween : public engine::Object {
public:
    FxTween(Kind kind, std::string part) : Object("FxTween"), kind(kind), part(std::move(part)) {}

    // Both must match. The part is empty for a scene object's own tween and the part's name for a
    // template part, so one screen can carry tweens for several parts side by side.
    bool Tweens(Kind which, const std::string& name) const { return kind == which && part == name; }

    // Stopping comes first, so that two runs never write the same value in turn. The target stays
    // where the stopped run left it until the new delay is over.
    void Play(float duration, std::function<void(float)> apply, Easing method, Style style, float delay) {
        StopAllSequences();
        StartSequence(Run(duration, std::move(apply), std::move(method), style, delay));
    }

private:
    // Nothing is applied during the delay, so even a tween with a given start value leaves the
    // target as it is until the delay has passed.
    static engine::Sequence Run(float duration, std::function<void(float)> apply, Easing method, Style style,
                                float delay) {
        co_await engine::Seconds{delay};
        // Each run begins where the last one's time ended, so that a loop keeps its pace.
        double begin = engine::Time::Scaled();
        // Each pass is one run from end to end. PingPong flips the direction after each run, Loop
        // keeps going forward and so jumps back to the start value.
        for (bool forward = true;; forward = style == Style::PingPong ? !forward : forward) {
            for (;;) {
                // Capped at 1, so the last step of a run lands on its end however late the frame
                // is. A duration of zero or less counts as finished at once, which also avoids the
                // division.
                const double t =
                    duration > 0 ? std::min(1.0, (engine::Time::Scaled() - begin) / duration) : 1.0;
                // A backward run feeds the easing falling time, so it retraces the forward curve
                // instead of easing afresh. Without an easing the fraction is linear.
                const auto along = static_cast<float>(forward ? t : 1 - t);
                apply(method ? method(along) : along);
                if (t >= 1) {
                    break;
                }
                co_await engine::NextFrame{};
            }
            if (style == Style::Once) {
                co_return;
            }
            // Time left over goes to the next run. With a duration of 2 begun at 10, a frame at
            // 12.5 applies the end, moves the beginning to 12 and goes on at t = 0.25, which a
            // PingPong applies as 0.75.
            begin += duration;
            // A repeating tween without length finishes each run at once, so without this wait the
            // loop would never give the frame back.
            if (duration <= 0) {
                co_await engine::NextFrame{};
            }
        }
    }

    Kind kind;
    std::string part;
};

// Reuses the child made by an earlier call, which is what makes a new call replace the old tween.
// The child stays after its tween has ended, ready for the next call. Parts are told apart by name
// alone.
FxTween& TweenOf(engine::Object& owner, Kind kind, const std::string& part) {
    for (engine::Object* child : owner.Children()) {
        if (auto* tween = dynamic_cast<FxTween*>(child); tween != nullptr && tween->Tweens(kind, part)) {
            return *tween;
        }
    }
    return *engine::Scene::Create<FxTween>(&owner, kind, part);
}

void PlayOn(engine::Object& target, Kind kind, float duration, Vec3 from, Vec3 to, Easing method, Style style,
            float delay) {
    // The tween holds a Ref, not a plain reference, and checks it at each step, so a target that
    // has been destroyed is skipped.
    const engine::Ref<engine::Object> moved(target);
    auto apply = [moved, kind, from, to](float fraction) {
        if (!moved) {
            return;
        }
        const Vec3 value = Vec3::Lerp(from, to, fraction);
        kind == Kind::Scale ? moved->SetLocalScale(value) : moved->SetLocalPosition(value);
    };
    TweenOf(target, kind, {}).Play(duration, std::move(apply), std::move(method), style, delay);
}

void PlayOn(const engine::Group& target, Kind kind, float duration, Vec3 from, Vec3 to, Easing method,
            Style style, float delay) {
    engine::Object* owner = target.Link().owner.Get();
    // A part can't hold a child object itself, so the screen that owns it does. Without an owner
    // or a bound part no tween starts.
    if (owner == nullptr || !target.IsBound()) {
        return;
    }
    auto apply = [target, kind, from, to](float fraction) {
        const Vec3 value = Vec3::Lerp(from, to, fraction);
        // A part has one scale for all axes, taken from x, so y and z of the given scales have no
        // effect. Positions drop z.
        kind == Kind::Scale ? target.SetScale(value.x) : target.SetPosition({value.x, value.y});
    };
    TweenOf(*owner, kind, target.Name()).Play(duration, std::move(apply), std::move(method), style, delay);
}

// Spreads the part's single scale over three axes, so that parts and scene objects share the same
// interpolation.
Vec3 ScaleOf(const engine::Group& target) {
    const float scale = target.Scale();
    return {scale, scale, scale};
}

Vec3 PositionOf(const engine::Group& target) {
    const engine::Vec2 position = target.Position();
    return {position.x, position.y, 0};
}

}  // namespace

// The missing end is read now, not when the delay is over. Called while another scale tween runs,
// it takes the value reached at that moment as its end.
void FxUIAnimation::ScaleFrom(engine::Object& target, float duration, Vec3 from, Easing method, Style style,
                              float delay) {
    PlayOn(target, Kind::Scale, duration, from, target.LocalScale(), std::move(method), style, delay);
}

// The start is the scale at the time of the call, so replacing a running tween without a delay
// goes on from where it stood, with no jump.
void FxUIAnimation::ScaleTo(engine::Object& target, float duration, Vec3 to, Easing method, Style style,
                            float delay) {
    PlayOn(target, Kind::Scale, duration, target.LocalScale(), to, std::move(method), style, delay);
}

void FxUIAnimation::ScaleFromTo(engine::Object& target, float duration, Vec3 from, Vec3 to, Easing method,
                                Style style, float delay) {
    PlayOn(target, Kind::Scale, duration, from, to, std::move(method), style, delay);
}

void FxUIAnimation::PositionFrom(engine::Object& target, float duration, Vec3 from, Easing method,
                                 Style style, float delay) {
    PlayOn(target, Kind::Position, duration, from, target.LocalPosition(), std::move(method), style, delay);
}

void FxUIAnimation::PositionTo(engine::Object& target, float duration, Vec3 to, Easing method, Style style,
                               float delay) {
    PlayOn(target, Kind::Position, duration, target.LocalPosition(), to, std::move(method), style, delay);
}

void FxUIAnimation::PositionFromTo(engine::Object& target, float duration, Vec3 from, Vec3 to, Easing method,
                                   Style style, float delay) {
    PlayOn(target, Kind::Position, duration, from, to, std::move(method), style, delay);
}

void FxUIAnimation::ScaleFrom(const engine::Group& target, float duration, Vec3 from, Easing method,
                              Style style, float delay) {
    PlayOn(target, Kind::Scale, duration, from, ScaleOf(target), std::move(method), style, delay);
}

void FxUIAnimation::ScaleTo(const engine::Group& target, float duration, Vec3 to, Easing method, Style style,
                            float delay) {
    PlayOn(target, Kind::Scale, duration, ScaleOf(target), to, std::move(method), style, delay);
}

void FxUIAnimation::ScaleFromTo(const engine::Group& target, float duration, Vec3 from, Vec3 to,
                                Easing method, Style style, float delay) {
    PlayOn(target, Kind::Scale, duration, from, to, std::move(method), style, delay);
}

void FxUIAnimation::PositionFrom(const engine::Group& target, float duration, Vec3 from, Easing method,
                                 Style style, float delay) {
    PlayOn(target, Kind::Position, duration, from, PositionOf(target), std::move(method), style, delay);
}

// Like the scene object form, but the start comes from the part's position in its parent, with z
// as 0.
void FxUIAnimation::PositionTo(const engine::Group& target, float duration, Vec3 to, Easing method,
                               Style style, float delay) {
    PlayOn(target, Kind::Position, duration, PositionOf(target), to, std::move(method), style, delay);
}

void FxUIAnimation::PositionFromTo(const engine::Group& target, float duration, Vec3 from, Vec3 to,
                                   Easing method, Style style, float delay) {
    PlayOn(target, Kind::Position, duration, from, to, std::move(method), style, delay);
}

}  // namespace spades
