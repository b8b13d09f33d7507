/*
 * Turns what happens at the table into earned goals and keeps the season's saved map. The triggers
 * translate a game event into a goal id and hand it to MarkUnderCompletion, the one gate into the
 * running game's list. Ids wait there until CompleteUnderCompletionGoals copies them into both the
 * goal flags and the jackpot counts; the list itself is emptied by ResetUnderCompletion, not by
 * completing. GetGoalsData and SetGoalsData carry the lock and the season, without that list.
 */
#include "economy/GoalHandler.h"

#include <algorithm>
#include <optional>
#include <string>

#include "data/JsonValues.h"

namespace spades {
namespace {

// The low four bits of a card number are its rank: the aces 13, 29, 45 and 61 all give 13. The
// wild cards 76 to 79 give 12 to 15, so none of them can pass for a ten.
constexpr std::int32_t kRankMask = 15;
constexpr std::int32_t kTenRank = 9;
constexpr std::int32_t kLowDeuce = 76;
constexpr std::int32_t kHighDeuce = 77;
constexpr std::int32_t kLowJoker = 78;
constexpr std::int32_t kHighJoker = 79;

// A dealt hand that holds all of these cards earns the goal; tested in this order, each on its own.
struct HandGoal {
    std::vector<std::int32_t> cards;
    std::int32_t goal;
};

const std::vector<HandGoal>& HandGoals() {
    static const std::vector<HandGoal> goals = {
        {{29, 45, 13, 61}, GoalHandler::FourAces},
        {{kLowJoker, kHighJoker}, GoalHandler::Jokers},
        {{kHighDeuce, kLowDeuce}, GoalHandler::Deuces},
        {{kLowJoker, kHighJoker, kHighDeuce, kLowDeuce}, GoalHandler::JokersAndDeuces},
    };
    return goals;
}

struct BlindGoal {
    std::int32_t bid;
    std::int32_t goal;
};

// Matched exactly, so a blind bid of 8 earns neither goal.
constexpr BlindGoal kBlindGoals[] = {{6, GoalHandler::Blind6}, {7, GoalHandler::Blind7}};

// Goal ids serve as array indexes, so an id from outside passes through here before it is used as
// one.
bool IsGoalId(std::int32_t goal) {
    return goal >= 0 && static_cast<std::size_t>(goal) < GoalSeason::kGoalCount;
}

}  // namespace

GoalHandler::GoalHandler(AppPrefs* store) : Object("GoalHandler"), store(store) {}

void GoalHandler::Awake() {
    instance = this;
    KeepAcrossScenes();
}

void GoalHandler::ResetUnderCompletion() {
    season1.UnderCompletionGoals.clear();
}

void GoalHandler::MarkUnderCompletion(std::int32_t /*season*/, std::int32_t goal) {
    auto& earned = season1.UnderCompletionGoals;
    // The range test has to stand before the Goals lookup, because || stops at the first condition
    // that holds.
    if (!HasInstructionPassed || !IsGoalId(goal) || std::ranges::find(earned, goal) != earned.end() ||
        season1.Goals[static_cast<std::size_t>(goal)].IsCompleted) {
        return;
    }
    earned.push_back(goal);
}

void GoalHandler::LocalPlayerCards(const std::vector<std::int32_t>& cards) {
    for (const HandGoal& each : HandGoals()) {
        const bool holdsAll = std::ranges::all_of(each.cards, [&cards](std::int32_t card) {
            return std::ranges::find(cards, card) != cards.end();
        });
        // A hand with cards 76 to 79 earns three goals: Deuces, Jokers and JokersAndDeuces.
        if (holdsAll) {
            MarkUnderCompletion(0, each.goal);
        }
    }
}

void GoalHandler::Boston() {
    MarkUnderCompletion(0, BostonGoal);
}

void GoalHandler::BlindBid(std::int32_t bid) {
    for (const BlindGoal& each : kBlindGoals) {
        if (each.bid == bid) {
            MarkUnderCompletion(0, each.goal);
        }
    }
}

void GoalHandler::TenForTwo() {
    MarkUnderCompletion(0, TenForTwoGoal);
}

void GoalHandler::WinnerCard(std::int32_t card) {
    // Card 25 is a ten, as 25 & 15 = 9; card 29 gives 13 and is passed over.
    if ((card & kRankMask) == kTenRank) {
        MarkUnderCompletion(0, TenWalks);
    }
}

void GoalHandler::GotTable(std::string_view id) {
    if (id != kGoalTable) {
        return;
    }
    // Must run before the flag below is set: MarkUnderCompletion refuses a completed goal, and the
    // table would then never reach CompletedGoals.
    MarkUnderCompletion(0, BasketballTable);
    // Claimable at once, locked goals or not; it counts toward the jackpot only at a game's end.
    season1.Goals[BasketballTable].IsCompleted = true;
}

std::vector<GoalInfo> GoalHandler::GetUnderCompletionGoals() const {
    std::vector<GoalInfo> goals;
    for (const std::int32_t id : season1.UnderCompletionGoals) {
        goals.push_back(season1.Goals[static_cast<std::size_t>(id)]);
    }
    return goals;
}

void GoalHandler::CompleteUnderCompletionGoals() {
    // The ids index without a check, relying on MarkUnderCompletion to have let in valid ones.
    // Running this twice changes nothing more.
    for (const std::int32_t id : season1.UnderCompletionGoals) {
        season1.Goals[static_cast<std::size_t>(id)].IsCompleted = true;
        season1.CompletedGoals[static_cast<std::size_t>(id)] = 1;
    }
}

bool GoalHandler::IsGoalCompleted(const GoalInfo& goalInfo) const {
    // Reads the lasting count, not goalInfo.IsCompleted: a re-armed goal still answers true, and a
    // table just won answers false until the game's end.
    return IsGoalId(goalInfo.Id) && season1.CompletedGoals[static_cast<std::size_t>(goalInfo.Id)] == 1;
}

nlohmann::ordered_json GoalHandler::GetGoalsData(nlohmann::ordered_json data) const {
    if (!data.is_object()) {
        data = nlohmann::ordered_json::object();
    }
    // Replaces an earlier "Goals" entry and leaves the map's other keys alone.
    data["Goals"] = {{"HIP", HasInstructionPassed ? "1" : "0"}, {"S0", season1.GetSavedDictionary()}};
    return data;
}

void GoalHandler::SetGoalsData(const nlohmann::ordered_json& data) {
    if (!data.is_object() || !data.contains("Goals") || !data["Goals"].is_object()) {
        HasInstructionPassed = false;
        season1.Reset();
        return;
    }
    const nlohmann::ordered_json& goals = data["Goals"];
    // A map without "HIP" is not one the game writes; it leaves the goals locked.
    HasInstructionPassed =
        goals.contains("HIP") && JsonValues::Text(goals["HIP"]) == std::optional<std::string>("1");
    // Without an "S0" map the season stays as it was, though the lock has already been read anew.
    if (const auto season = goals.find("S0"); season != goals.end() && season->is_object()) {
        season1.SetFromSavedDictionary(*season);
    }
}

void GoalHandler::KeepProgress() const {
    if (store != nullptr) {
        store->SetString(kSavedKey, JsonValues::Compact(GetGoalsData(nlohmann::ordered_json::object())));
    }
}

}  // namespace spades
