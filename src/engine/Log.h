#pragma once
// The game's log: plain text lines on standard error, at three levels.

#include <string_view>

#include <fmt/format.h>

namespace engine {

class Log {
public:
    enum class Level { Information, Warning, Error };

    static void Write(Level level, std::string_view text);
    static void Info(std::string_view text) { Write(Level::Information, text); }
    static void Warning(std::string_view text) { Write(Level::Warning, text); }
    static void Error(std::string_view text) { Write(Level::Error, text); }

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Info(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Warning(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Error(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
    }

    // Errors written since start-up; the template checks count them.
    static int ErrorCount() { return errors; }

private:
    static inline int errors = 0;
};

}  // namespace engine
