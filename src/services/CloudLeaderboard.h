#pragma once
// One win board: the player's wins in its current period, the period whose prize is still to be settled,
// and the best entries of a period kept in one document per period.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Sequence.h"
#include "services/LeaderboardPlayerInfo.h"

namespace spades {

class CloudLeaderboard {
public:
    using Json = nlohmann::ordered_json;
    using Players = std::optional<std::vector<LeaderboardPlayerInfo>>;
    using PlayersCallback = std::function<void(const Players&)>;

    CloudLeaderboard(LeaderboardType kind, std::string collection, int capacity, std::string keyPrefix);

    // The period ids of a UTC date.
    static std::string GetYearMonthDayCombined(std::chrono::sys_days date);
    static std::string GetYearWeekCombined(std::chrono::sys_days date);
    static std::string GetYearMonthCombined(std::chrono::sys_days date);
    static int GetIso8601WeekOfYear(std::chrono::sys_days date);

    // The current period's id, or the board's own while the server time has not arrived.
    std::string GetCurrentTime() const;
    void CheckForCurrentTime();
    LeaderboardPlayerInfo GetCurrentPlayer() const;
    void GetLeaderboardData(Json& map) const;
    void SetLeaderboardData(const Json* map);
    void RemoveCacheData() { players.reset(); }
    // Entries of a stored array, in order; an element that can't be read is skipped.
    std::vector<LeaderboardPlayerInfo> ParsePlayers(const Json& array, bool cachePlayers);
    static void InserstionSort(Json& array);

    // Whether a new win is written to the period's document.
    bool WinCanPlace() const { return lastRank < capacity || Wins > lowestScore; }
    // The document the win goes into, and the array to write for the one read; none to write nothing.
    std::optional<Json> PlaceEntry(const Json& stored, LeaderboardPlayerInfo& entry) const;

    LeaderboardType Kind() const { return kind; }
    const std::string& Collection() const { return collection; }
    const Players& Cached() const { return players; }

    std::string CurrentTime;
    std::string LastTime;
    std::int32_t Wins = 0;
    // One settlement at a time.
    bool settling = false;
    // The period of a win whose upload waits for the server to answer again; empty when none waits.
    std::string unsentWin;

private:
    LeaderboardType kind;
    std::string collection;
    int capacity;
    std::string winsKey, currentKey, lastKey;
    Players players;
    std::int32_t lowestScore = 0;
    std::int32_t lastRank = 0;

    friend class CloudLeaderboardHandler;
};

}  // namespace spades
