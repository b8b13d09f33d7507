#pragma once
// The program's two scenes: the splash scene it starts in, and the main scene that replaces it, which
// holds the room, the canvas root under which every screen is made, and the screen stack.

#include "app/LaunchOptions.h"

namespace spades {

class Scenes {
public:
    static constexpr auto kCanvasRoot = "CanvasUIRoot";
    static constexpr auto kDynamicObjects = "DynamicObjects";
    // The splash is one picture, shown for this long while the services start.
    static constexpr float kSplashSeconds = 1.5f;

    static void BuildSplash(const LaunchOptions& options);
    // Makes the deal's generator take every seed given to the engine's random source, so that a seeded
    // run deals the same cards again. Called by BuildSplash; once is enough.
    static void SeedTheDealWithTheEngine();
    static void BuildMain();

private:
    static void StartNewsAndSharing(const AppSettings& settings);
};

}  // namespace spades
