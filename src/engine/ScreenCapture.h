#pragma once
// A picture of the screen as the player sees it, for the screenshots that the player keeps and shares.

#include <optional>

#include "engine/Picture.h"

namespace engine {

class ScreenCapture {
public:
    // The window's whole canvas as drawn last; none when there is no window to draw.
    static std::optional<Picture> Capture();
};

}  // namespace engine
