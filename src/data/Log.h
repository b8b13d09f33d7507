#pragma once
// The debug log as the save and the texts see it: the app hands in where the lines go.

#include <functional>
#include <string_view>

namespace spades {

enum class LogLevel { Information, Warning, Error };

// May be empty, and then the lines go nowhere.
using LogSink = std::function<void(LogLevel, std::string_view)>;

inline void WriteLog(const LogSink& log, LogLevel level, std::string_view line) {
    if (log) {
        log(level, line);
    }
}

}  // namespace spades
