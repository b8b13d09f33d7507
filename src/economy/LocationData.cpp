/*
 * Converts one location's progress to a map of texts and back. Reading goes through a table that
 * pairs each key with its counter, while writing names the fields by hand, so a new counter has to
 * be added in both places.
 */
#include "economy/LocationData.h"

#include <optional>
#include <string>

#include "data/JsonValues.h"

namespace spades {
namespace {

struct Count {
    const char* key;
    std::int32_t LocationData::*field;
};

// Case matters: "w" is the wins towards the next finish, "W" the wins in total.
constexpr Count kCounts[] = {
    {"w", &LocationData::wins},
    {"f", &LocationData::finished},
    {"W", &LocationData::totalWins},
    {"L", &LocationData::totalLoses},
};

}  // namespace

nlohmann::ordered_json LocationData::ToDictionary() const {
    return {{"w", std::to_string(wins)},
            {"f", std::to_string(finished)},
            {"u", unlocked ? "1" : "0"},
            {"W", std::to_string(totalWins)},
            {"L", std::to_string(totalLoses)}};
}

LocationData LocationData::FromDictionary(const nlohmann::ordered_json& saved) {
    LocationData data;
    if (!saved.is_object()) {
        return data;
    }
    for (const Count& count : kCounts) {
        if (const auto found = saved.find(count.key); found != saved.end()) {
            // A key that is there but doesn't read as a 32-bit number counts as 0.
            data.*count.field = JsonValues::Int32(*found).value_or(0);
        }
    }
    if (const auto found = saved.find("u"); found != saved.end()) {
        data.unlocked = JsonValues::Text(*found) == std::optional<std::string>("1");
    }
    return data;
}

}  // namespace spades
