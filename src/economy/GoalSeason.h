#pragma once
// The season of ten goals with its jackpot: which goals have counted, which are being earned in the
// running game, and the saved form of it all.

#include <array>
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/GoalInfo.h"

namespace spades {

struct GoalSeason {
    static constexpr std::size_t kGoalCount = 10;
    static constexpr std::int32_t kJackpot = 250000;

    // The season as the game ships it: every goal open, nothing counted.
    static GoalSeason Constructed();

    std::int32_t Id = 0;
    std::array<GoalInfo, kGoalCount> Goals;
    std::int32_t Reward = kJackpot;
    bool IsCompleted = false;
    bool IsJackpotClaimed = false;
    // 1 once goal i has been completed at a game's end; counts toward the jackpot and stays.
    std::array<std::int32_t, kGoalCount> CompletedGoals{};
    // Earned in the running game, in the order earned, each once. Never saved.
    std::vector<std::int32_t> UnderCompletionGoals;

    // {"F", "J", "C": ten texts, "G": ten goal maps}.
    nlohmann::ordered_json GetSavedDictionary() const;
    // Each field the map carries; lists longer than the season have their surplus passed over.
    void SetFromSavedDictionary(const nlohmann::ordered_json& saved);
    // Every flag and count back to open; the running game's list stays.
    void Reset();
};

}  // namespace spades
