#pragma once
// The one door for the game's usage events. Named events and events with parameters go to two local
// services, each a bounded file of JSON lines in the data folder; nothing leaves the device, and
// reporting never disturbs the caller.

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace spades {

class AnalyticsController {
public:
    // Each service keeps at most this much in its file and as much again in the one before it.
    static constexpr std::size_t kMaxFileBytes = 512 * 1024;
    static constexpr auto kEventsFile = "analytics-events.jsonl";
    static constexpr auto kCustomEventsFile = "analytics-custom.jsonl";
    // What a parameter whose name speaks of a secret is written as.
    static constexpr auto kWithheld = "[withheld]";

    // Events go to files in this folder from now on; before, and after Close, they are dropped.
    static void Open(const std::filesystem::path& dataFolder);
    static void Close();

    static void LogEvent(std::string_view name);
    // The parameters are written in the caller's order.
    static void LogCustomEvent(std::string_view eventName, const nlohmann::ordered_json& parameters);
};

}  // namespace spades
