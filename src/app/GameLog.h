#pragma once
// The save's and the texts' log lines, written to the game's own log at their level.

#include <string_view>

#include "data/Log.h"

namespace spades {

void ToGameLog(LogLevel level, std::string_view line);

}  // namespace spades
