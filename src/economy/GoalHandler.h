#pragma once
// The goal season's service: the triggers that the table calls, the goals earned in the running game
// and completed at its regular end, and the saved "Goals" map.

#include <cstdint>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/AppPrefs.h"
#include "economy/GoalSeason.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace spades {

class GoalHandler : public engine::Object {
public:
    // Goal ids, as the season lists them.
    enum Goal : std::int32_t {
        FourAces = 0,
        Jokers = 1,
        Deuces = 2,
        JokersAndDeuces = 3,
        BostonGoal = 4,
        Blind6 = 5,
        Blind7 = 6,
        TenForTwoGoal = 7,
        TenWalks = 8,
        BasketballTable = 9,
    };
    static constexpr auto kGoalTable = "chiBasketballTable";
    // Where the season lies in the preference file: the JSON of {"Goals": ...}.
    static constexpr auto kSavedKey = "GoalsData";

    // The store, when given, gets the season whenever a screen keeps it, so that the next save writes
    // it together with the coins that came with it.
    explicit GoalHandler(AppPrefs* store = nullptr);

    static GoalHandler* Instance() { return instance.Get(); }

    GoalSeason& GetSeason() { return season1; }
    const GoalSeason& GetSeason() const { return season1; }

    void ResetUnderCompletion();
    // Earns the goal in the running game, unless the goals are locked, it is earned already or it is
    // completed. `season` is not read: there is one season.
    void MarkUnderCompletion(std::int32_t season, std::int32_t goal);

    // The triggers.
    void LocalPlayerCards(const std::vector<std::int32_t>& cards);
    void Boston();
    void BlindBid(std::int32_t bid);
    void TenForTwo();
    void WinnerCard(std::int32_t card);
    void GotTable(std::string_view id);

    std::vector<GoalInfo> GetUnderCompletionGoals() const;
    void CompleteUnderCompletionGoals();
    bool IsGoalCompleted(const GoalInfo& goalInfo) const;

    // Adds "Goals" to the map (a new one when it is null) and returns it.
    nlohmann::ordered_json GetGoalsData(nlohmann::ordered_json data) const;
    // A null map, or one without "Goals", resets the season and locks the goals.
    void SetGoalsData(const nlohmann::ordered_json& data);
    // Puts the season into the store, for a save that comes next (a claim's credit).
    void KeepProgress() const;

    bool HasInstructionPassed = false;

protected:
    void Awake() override;

private:
    static inline engine::Ref<GoalHandler> instance;

    AppPrefs* store;
    GoalSeason season1 = GoalSeason::Constructed();
};

}  // namespace spades
