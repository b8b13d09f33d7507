#include "ui/widgets/Ticker.h"

#include "engine/Time.h"

namespace spades {

Ticker::Ticker(engine::Text stripPart, engine::Text linePart, Source source, float speed)
    : Object("Ticker"),
      strip(std::move(stripPart)),
      line(std::move(linePart)),
      nextText(std::move(source)),
      scrollSpeed(speed) {}

void Ticker::Start() {
    SetUp();
}

void Ticker::SetUp() {
    if (!strip.IsBound() || !line.IsBound()) {
        return;
    }
    if (const auto text = nextText ? nextText() : std::nullopt) {
        strip.SetText(*text);
    }
    // The strip starts its run again from the right edge when it is shown again; a hidden strip stays
    // hidden, as whoever hid it wants.
    const bool shown = strip.Visible();
    strip.SetVisible(false);
    strip.SetVisible(shown);
    textOffset = 0;
    endTextOffset = strip.Size().x + line.Size().x;
}

void Ticker::Update() {
    if (!strip.IsBound() || !line.IsBound()) {
        return;
    }
    // Real time, as the kit's strip moves on it.
    textOffset += scrollSpeed * engine::Time::RealDelta();
    if (textOffset >= endTextOffset) {
        SetUp();
    }
}

}  // namespace spades
