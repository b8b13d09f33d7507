#pragma once
// Collects what a test's save writes to the debug log, so that a test can require silence or a line.

#include <string>
#include <string_view>
#include <vector>

#include "data/Log.h"

namespace spades::testing {

class LogLines {
public:
    LogSink Sink() {
        return [this](LogLevel level, std::string_view line) { lines.push_back({level, std::string(line)}); };
    }

    bool Has(LogLevel level, std::string_view part) const {
        for (const auto& [lineLevel, text] : lines) {
            if (lineLevel == level && text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::string All() const {
        std::string all;
        for (const auto& line : lines) {
            all += line.second + "\n";
        }
        return all;
    }

    bool Empty() const { return lines.empty(); }

private:
    std::vector<std::pair<LogLevel, std::string>> lines;
};

}  // namespace spades::testing
