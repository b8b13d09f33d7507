/*
 * Runs a number label toward its target in a per-frame sequence. Update starts a count when start
 * and final differ and none is running.
 */
#include "ui/widgets/CountAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace spades {

CountAnimation::CountAnimation(engine::Text text) : Object("CountAnimation"), label(std::move(text)) {}

void CountAnimation::SetStart(int value, std::string before, std::string after) {
    start = value;
    prefix = std::move(before);
    postfix = std::move(after);
    Show(start);
    final = start;
}

void CountAnimation::SetFinal(int value) {
    final = value;
}

void CountAnimation::Update() {
    if (start != final && !isRunning) {
        StartSequence(Count(start, final));
        // Marks this target as taken; a later one then counts from here once isRunning clears.
        start = final;
    }
}

engine::Sequence CountAnimation::Count(int from, int to) {
    isRunning = true;
    const double change = static_cast<double>(to) - from;
    // A change of 5 takes 0.5 s; 100 would take 10 s and is cut to 2.
    const double duration = std::clamp(std::abs(change) / kStepsPerSecond, kShortest, kLongest);
    const double direction = change > 0 ? 1 : -1;
    // Multiplying by direction lets one test serve both ways.
    for (double value = from; (to - value) * direction > 0;
         value += change * engine::Time::Delta() / duration) {
        Show(value);
        co_await engine::NextFrame{};
    }
    // Frame steps rarely land on the target, so it is shown exactly here.
    Show(to);
    isRunning = false;
    if (OnAnimationFinish) {
        OnAnimationFinish();
    }
}

void CountAnimation::Show(double value) const {
    const auto whole = static_cast<std::int64_t>(std::trunc(value));
    label.SetText(prefix + (formatter ? formatter(whole) : std::to_string(whole)) + postfix);
}

}  // namespace spades
