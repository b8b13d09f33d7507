#pragma once
// The news ticker: each run of the strip carries the next line from its source, and when the source has
// none the last line runs again. The kit's strip moves the line; this counts the run out on the same
// clock and brings the next line when the run is over.

#include <functional>
#include <optional>
#include <string>

#include "engine/Handles.h"
#include "engine/Object.h"

namespace spades {

class Ticker : public engine::Object {
public:
    // Canvas pixels a second, the pace of the kit's strip.
    static constexpr float kScrollSpeed = 150;

    using Source = std::function<std::optional<std::string>()>;

    // `strip` is the kit's ticker and `line` its label; `nextText` hands out the lines.
    Ticker(engine::Text strip, engine::Text line, Source nextText, float scrollSpeed = kScrollSpeed);

protected:
    void Start() override;
    void Update() override;

private:
    void SetUp();

    engine::Text strip;
    engine::Text line;
    Source nextText;
    float scrollSpeed;
    float textOffset = 0;
    float endTextOffset = 0;
};

}  // namespace spades
