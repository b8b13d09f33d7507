#pragma once
// Lets the device's answers in while the game waits for one outside the frame loop, as when it quits.

#include <functional>

namespace platform {

// Handles the device's events until `done` holds or the seconds have passed.
void WaitForEvents(const std::function<bool()>& done, double seconds);

}  // namespace platform
