#pragma once
// Where the table's screens and dialogs are made, and how they fade: the one place that knows the
// canvas's container, the game screen's message container and the screens' fade.

#include "engine/Handles.h"
#include "engine/Object.h"
#include "engine/Sequence.h"

namespace spades {

class TableScreens {
public:
    static constexpr float kFadeSeconds = 0.5f;

    // The canvas's layer for screens and popups.
    static engine::Object* DynamicObjects();
    // The game screen's layer over the table, where its dialogs and messages go.
    static engine::Group MessageContainer();
    // Sets the group's opacity to `from` and moves it to `to` over half a second of real time, so that it
    // also runs while a single-player game is paused.
    static engine::Sequence Fade(engine::Group group, float from, float to);
};

}  // namespace spades
