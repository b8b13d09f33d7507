#pragma once
// The show and hide sequences of a full screen, which the screen stack runs on the screen and waits for.

#include "engine/Sequence.h"

namespace spades {

class IAnimatedScreen {
public:
    virtual ~IAnimatedScreen() = default;
    virtual engine::Sequence ShowScreen() = 0;
    virtual engine::Sequence HideScreen() = 0;
    // True for the game screen alone: it stays active under any screen pushed over it, so that the game
    // goes on while the player looks at another screen.
    virtual bool StaysActiveUnderOthers() const { return false; }
};

}  // namespace spades
