/*
 * Turns usage events into JSON lines and appends them to two bounded files, one for plain events
 * and one for events with parameters. Both files live in one optional that Open fills and Close
 * empties; while it is empty, logging does nothing. Exceptions end inside the two logging calls,
 * and a line that could not be written is not reported either.
 */
#include "services/AnalyticsController.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>

#include <fmt/chrono.h>

#include "engine/Time.h"
#include "services/BoundedJsonLines.h"

namespace spades {
namespace {

struct Services {
    BoundedJsonLines events;
    BoundedJsonLines customEvents;
};

std::optional<Services>& TheServices() {
    static std::optional<Services> services;
    return services;
}

// Parameter names that would carry a password or a sign-in token; their values are never written.
constexpr std::array<std::string_view, 3> kSecretWords = {"password", "token", "secret"};

// Looks for the words anywhere in the key, whatever its case: "AuthToken" becomes "authtoken" and
// matches "token", and so does "tokensSpent". The unsigned char matters, as std::tolower is
// undefined for negative values.
bool NamesASecret(std::string_view key) {
    std::string lower(key);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::ranges::any_of(
        kSecretWords, [&lower](std::string_view word) { return lower.find(word) != std::string::npos; });
}

nlohmann::ordered_json Line(std::string_view name) {
    nlohmann::ordered_json line;
    // Cut to whole seconds so that %S prints no fraction.
    line["at"] = fmt::format("{:%Y-%m-%dT%H:%M:%S}Z",
                             std::chrono::floor<std::chrono::seconds>(engine::Calendar::UtcNow()));
    line["event"] = std::string(name);
    return line;
}

}  // namespace

void AnalyticsController::Open(const std::filesystem::path& dataFolder) {
    TheServices().emplace(Services{BoundedJsonLines(dataFolder / kEventsFile, kMaxFileBytes),
                                   BoundedJsonLines(dataFolder / kCustomEventsFile, kMaxFileBytes)});
}

void AnalyticsController::Close() {
    TheServices().reset();
}

void AnalyticsController::LogEvent(std::string_view name) {
    try {
        if (auto& services = TheServices()) {
            services->events.Append(Line(name));
        }
    } catch (...) {
        // Reporting never stops a game, a purchase or a screen.
    }
}

void AnalyticsController::LogCustomEvent(std::string_view eventName,
                                         const nlohmann::ordered_json& parameters) {
    try {
        auto& services = TheServices();
        if (!services) {
            return;
        }
        nlohmann::ordered_json line = Line(eventName);
        // This reference points into `line`, whose members an ordered_json keeps in a vector;
        // adding another member to `line` while it is in use could leave it dangling. Parameters
        // that are not an object are written as an empty one.
        nlohmann::ordered_json& written = line["parameters"] = nlohmann::ordered_json::object();
        if (parameters.is_object()) {
            for (const auto& [key, value] : parameters.items()) {
                written[key] = NamesASecret(key) ? nlohmann::ordered_json(kWithheld) : value;
            }
        }
        services->customEvents.Append(line);
    } catch (...) {
        // Reporting never stops a game, a purchase or a screen.
    }
}

}  // namespace spades
