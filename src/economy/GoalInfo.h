#pragma once
// One goal of the season: what it asks, what it pays, and whether it is completed and paid out.

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace spades {

struct GoalInfo {
    std::int32_t Id = 0;
    std::string Title;
    std::string Description;
    std::int32_t Reward = 0;
    // Completed and not re-armed since: it can't be earned again until then.
    bool IsCompleted = false;
    bool IsRewardClaimed = false;

    // {"c": "1"/"0", "r": "1"/"0"}; written and read with the season's saved form.
    nlohmann::ordered_json GetSavedDictionary() const;
    // Each flag the map carries; the others stay.
    void SetFromSavedDictionary(const nlohmann::ordered_json& saved);
};

}  // namespace spades
