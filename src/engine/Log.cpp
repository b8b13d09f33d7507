/*
 * Prints each message behind its level's label, flushed at once, and counts the errors.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {

void Log::Write(Level level, std::string_view text) {
    // In the order of Level, whose value is the index.
    static constexpr std::string_view kLabels[] = {"info", "warning", "error"};
    if (level == Level::Error) {
        ++errors;
    }
    fmt::print(stderr, "[{}] {}\n", kLabels[static_cast<int>(level)], text);
    std::fflush(stderr);
}

}  // namespace engine
