#pragma once
// The bid badge of a seat: it fades in with the seat's bid and possibles, holds, and fades out.

#include <string>

#include "engine/Handles.h"
#include "engine/Object.h"
#include "engine/Sequence.h"

namespace spades {

class BidWidget : public engine::Object {
public:
    // The badge's parts in the seat widget's template.
    struct Parts {
        engine::Group canvasGroup;
        engine::Text text;
        engine::Text possibles;
    };

    explicit BidWidget(Parts parts);

    engine::Sequence Show(int bid, int poss);
    void Hide();

    float showDuration = 2.5f;
    float fadeDuration = 0.3f;

protected:
    void Awake() override { Hide(); }

private:
    Parts parts;
};

}  // namespace spades
