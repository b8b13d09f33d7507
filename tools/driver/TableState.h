#pragma once
// What the game at the table holds, for tests that compare the devices of one online game: every hand
// with its dealer, bids and books card by card, and the partnerships' scores, seats as this device
// numbers them.

#include <nlohmann/json.hpp>

namespace driver {

// Null when no game screen is up.
nlohmann::ordered_json TableState();

}  // namespace driver
