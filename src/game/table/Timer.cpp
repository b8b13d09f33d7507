/*
 * Counts a turn down frame by frame in a sequence the turn waits on; StopTimer ends it by raising
 * a flag that the loop checks.
 */
#include "game/table/Timer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/ScreenRegistry.h"
#include "engine/Time.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add(Timer::kTemplate, [] {
    return engine::Ref<engine::Object>(engine::Templates::Instantiate<Timer>(
        Timer::kTemplate, nullptr, Timer::TurnsAreTimed([] { return true; })));
});

constexpr int kLeastRedSeconds = 3;
constexpr int kMostRedSeconds = 5;
constexpr auto kGreen = "#56D99A";
constexpr auto kRed = "#FF8A80";

}  // namespace

Timer::Timer(TurnsAreTimed turnsAreTimed) : Object("Timer"), turnsAreTimed(std::move(turnsAreTimed)) {}

void Timer::Awake() {
    root = Find<engine::Group>("TurnTimer");
    text = Find<engine::Text>("text");
    root.SetVisible(false);
}

void Timer::Show(int seconds, bool isRed) {
    red = isRed;
    text.SetMarkup(fmt::format("<font color=\"{}\">{}</font>", isRed ? kRed : kGreen, seconds));
}

engine::Sequence Timer::StartTimer(float startTime) {
    // Cleared at the start, so a stop from an earlier turn does not end this one.
    isStopped = false;
    if (!turnsAreTimed || !turnsAreTimed()) {
        auto stopped = [this] { return isStopped; };
        co_await engine::Until(stopped);
        co_return;
    }
    // With the added second, a start of 10 shows 10 for about a full second after the first frame.
    float t = startTime + 1;
    // A third of the time, held between 3 and 5: a start of 10 gives 3, and 20 gives 5.
    const float redFrom = static_cast<float>(
        std::clamp(static_cast<int>(std::floor(t / 3)), kLeastRedSeconds, kMostRedSeconds));
    // Until the first frame has passed the label keeps the colour it last had.
    Show(static_cast<int>(t), red);
    root.SetVisible(true);
    while (t > 0 && !isStopped) {
        co_await engine::NextFrame{};
        t -= engine::Time::Delta();
        // The cast cuts towards zero, so a slight overshoot reads 0.
        Show(static_cast<int>(t), t <= redFrom);
    }
    root.SetVisible(false);
}

}  // namespace spades
