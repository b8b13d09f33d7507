#pragma once
// The player's progress in one location, with its saved form.

#include <cstdint>

#include <nlohmann/json.hpp>

namespace spades {

struct LocationData {
    std::int32_t wins = 0;  // towards the next finish
    std::int32_t finished = 0;
    bool unlocked = false;
    std::int32_t totalWins = 0;
    std::int32_t totalLoses = 0;

    // {"w", "f", "u", "W", "L"}, every value a decimal text.
    nlohmann::ordered_json ToDictionary() const;
    // Each key that is there; the others stay 0. A null or a value that isn't a map gives a new record.
    static LocationData FromDictionary(const nlohmann::ordered_json& saved);

    bool operator==(const LocationData&) const = default;
};

}  // namespace spades
