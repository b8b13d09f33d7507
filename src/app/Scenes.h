#pragma once
// The program's two scenes: the splash scene it starts in, and the main scene that replaces it, which
// holds the room and the canvas root under which every screen is made.

#include "app/LaunchOptions.h"

namespace spades {

class Scenes {
public:
    static constexpr auto kCanvasRoot = "CanvasUIRoot";
    static constexpr auto kDynamicObjects = "DynamicObjects";

    static void BuildSplash(const LaunchOptions& options);
    static void BuildMain();
};

}  // namespace spades
