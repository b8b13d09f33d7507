/*
 * Fades a badge in, holds it and fades it out again within one sequence, all through the opacity
 * of a single group that Awake leaves at 0.
 */
#include "game/table/BidWidget.h"

#include <fmt/format.h>

#include "engine/Time.h"
#include "ui/Wording.h"

namespace spades {
namespace {

constexpr Wording kPossibles{"PlayerWidget", "Possibles", "Poss: {}"};

}  // namespace

BidWidget::BidWidget(Parts parts) : Object("BidWidget"), parts(std::move(parts)) {}

engine::Sequence BidWidget::Show(int bid, int poss) {
    parts.text.SetText(std::to_string(bid));
    parts.possibles.SetText(kPossibles.Format(poss));
    parts.canvasGroup.SetOpacity(0);
    float t = 0;
    // A fadeDuration of 0 skips the loop, so the division below never meets a zero.
    while (t < fadeDuration) {
        co_await engine::NextFrame{};
        t += engine::Time::Delta();
        // The last frame usually overshoots: 0.31 s of a 0.3 s fade gives 1.03, capped to 1.
        parts.canvasGroup.SetOpacity(std::min(1.0f, t / fadeDuration));
    }
    parts.canvasGroup.SetOpacity(1);
    co_await engine::Seconds{showDuration};
    t = 0;
    while (t < fadeDuration) {
        co_await engine::NextFrame{};
        t += engine::Time::Delta();
        parts.canvasGroup.SetOpacity(std::max(0.0f, 1 - t / fadeDuration));
    }
    parts.canvasGroup.SetOpacity(0);
}

void BidWidget::Hide() {
    parts.canvasGroup.SetOpacity(0);
}

}  // namespace spades
