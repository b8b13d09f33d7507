/*
 * Passes a line to the engine's log function for its level; a value outside the three levels
 * writes nothing.
 */
#include "app/GameLog.h"

#include "engine/Log.h"

namespace spades {

void ToGameLog(LogLevel level, std::string_view line) {
    switch (level) {
        case LogLevel::Information:
            engine::Log::Info(line);
            break;
        case LogLevel::Warning:
            engine::Log::Warning(line);
            break;
        case LogLevel::Error:
            engine::Log::Error(line);
            break;
    }
}

}  // namespace spades
