/*
 * Builds the season from a fixed table of texts and rewards, and converts its progress to a saved
 * map and back. Flags travel as "1" or "0", and reading is laid over the present state: a missing
 * key leaves its field alone, so a caller wanting a blank season calls Reset first. Titles,
 * rewards and ids are not saved; they come from Constructed, and Reset keeps them.
 */
#include "economy/GoalSeason.h"

#include <optional>
#include <string>

#include "data/JsonValues.h"

namespace spades {
namespace {

struct GoalText {
    const char* title;
    const char* description;
    std::int32_t reward;
};

// Index = goal id.
constexpr GoalText kGoals[GoalSeason::kGoalCount] = {
    {"4 Aces", "Get all 4 aces in one hand", 1000},
    {"Jokers", "Get both jokers in one hand", 500},
    {"Deuces", "Get both deuces in one hand", 500},
    {"Jokers & Deuces", "Get all wild cards in one hand", 1000},
    {"Boston", "Get 13 books in first hand", 3000},
    {"Blind 6", "Get blind 6 during a game", 600},
    {"Blind 7", "Get blind 7 during a game", 700},
    {"10 for Two (200)", "Get a 10 for 2 during a game", 1000},
    {"Make that 10 Walk", "Win a book with a 10 card", 300},
    {"Basketball Table", "Win the Chicago table", 1000},
};

const char* Flag(bool value) {
    return value ? "1" : "0";
}

// A saved value counts as set when its plain text is "1", whether it was stored as text or number.
bool IsSet(const nlohmann::ordered_json& value) {
    // Both sides are compared as optionals, so a value that yields no text is simply not set.
    return JsonValues::Text(value) == std::optional<std::string>("1");
}

void ReadFlag(const nlohmann::ordered_json& saved, const char* key, bool& flag) {
    // An entry of the "G" list can be any JSON value, hence the object test; the key test matters
    // because indexing a const map by a missing key is undefined.
    if (saved.is_object() && saved.contains(key)) {
        flag = IsSet(saved[key]);
    }
}

}  // namespace

nlohmann::ordered_json GoalInfo::GetSavedDictionary() const {
    return {{"c", Flag(IsCompleted)}, {"r", Flag(IsRewardClaimed)}};
}

void GoalInfo::SetFromSavedDictionary(const nlohmann::ordered_json& saved) {
    ReadFlag(saved, "c", IsCompleted);
    ReadFlag(saved, "r", IsRewardClaimed);
}

GoalSeason GoalSeason::Constructed() {
    GoalSeason season;
    for (std::size_t i = 0; i < kGoalCount; ++i) {
        // The position becomes the id, so Goals[id].Id == id, which lets GoalHandler index by goal
        // id.
        season.Goals[i] = {.Id = static_cast<std::int32_t>(i),
                           .Title = kGoals[i].title,
                           .Description = kGoals[i].description,
                           .Reward = kGoals[i].reward};
    }
    return season;
}

nlohmann::ordered_json GoalSeason::GetSavedDictionary() const {
    nlohmann::ordered_json completed = nlohmann::ordered_json::array();
    for (const std::int32_t each : CompletedGoals) {
        completed.push_back(std::to_string(each));
    }
    nlohmann::ordered_json goals = nlohmann::ordered_json::array();
    for (const GoalInfo& goal : Goals) {
        goals.push_back(goal.GetSavedDictionary());
    }
    return {{"F", Flag(IsCompleted)}, {"J", Flag(IsJackpotClaimed)}, {"C", completed}, {"G", goals}};
}

void GoalSeason::SetFromSavedDictionary(const nlohmann::ordered_json& saved) {
    ReadFlag(saved, "F", IsCompleted);
    ReadFlag(saved, "J", IsJackpotClaimed);
    // On a value that isn't a map, find gives end(), so both lists are then skipped.
    if (const auto found = saved.find("C"); found != saved.end() && found->is_array()) {
        for (std::size_t i = 0; i < found->size() && i < kGoalCount; ++i) {
            // Anything but "1" becomes 0, a "2" included, which keeps the counts to the 0 and 1
            // that IsGoalCompleted tests for. Entries beyond a short list keep their values.
            CompletedGoals[i] = IsSet((*found)[i]) ? 1 : 0;
        }
    }
    if (const auto found = saved.find("G"); found != saved.end() && found->is_array()) {
        for (std::size_t i = 0; i < found->size() && i < kGoalCount; ++i) {
            Goals[i].SetFromSavedDictionary((*found)[i]);
        }
    }
}

void GoalSeason::Reset() {
    IsCompleted = false;
    IsJackpotClaimed = false;
    CompletedGoals.fill(0);
    // Cleared field by field; assigning Constructed() instead would also empty the running game's
    // list.
    for (GoalInfo& goal : Goals) {
        goal.IsCompleted = false;
        goal.IsRewardClaimed = false;
    }
}

}  // namespace spades
