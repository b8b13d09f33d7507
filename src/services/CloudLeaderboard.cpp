/*
 * Keeps the period and ranking logic of one win board and does no database work itself. Server
 * time becomes a period id, and CheckForCurrentTime rolls the wins, thresholds and cached list
 * over when that id changes. ParsePlayers turns a stored array into ranked entries and can take
 * from it the thresholds that WinCanPlace reads, while PlaceEntry builds the array that a new win
 * leaves behind. The profile carries only the wins and two period ids, so loading it clears the
 * cache and the thresholds.
 */
#include "services/CloudLeaderboard.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "data/JsonValues.h"
#include "data/LocalDataManager.h"
#include "services/ServerDataTimeHandler.h"

namespace spades {

using namespace std::chrono;

namespace {

constexpr int kDaysInWeek = 7;
// A week that holds 1 January on this weekday or later belongs to the year before.
constexpr int kFirstWeekMinimumDays = 4;

int DayOfYear(sys_days date) {
    const year_month_day ymd(date);
    return (date - sys_days(ymd.year() / January / 1)).count();
}

// An element without a readable count is worth 0, so it can still be sorted and compared.
std::int64_t WinsOf(const nlohmann::ordered_json& element) {
    return element.contains("W") ? JsonValues::Int64(element["W"]).value_or(0) : 0;
}

// The count after one more win over a stored one, which the server may hold as any whole number: it stops
// at the most that the player's count can hold.
std::int32_t OneMoreThan(std::int64_t stored) {
    // The limits are 64-bit so that taking 1 from the smallest can't overflow. A stored 7 gives 8;
    // a stored 2147483647 is clamped to 2147483646 and comes back unchanged.
    constexpr std::int64_t kFewest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(stored, kFewest - 1, kMost - 1) + 1);
}

}  // namespace

CloudLeaderboard::CloudLeaderboard(LeaderboardType kind, std::string collection, int capacity,
                                   std::string keyPrefix)
    : kind(kind),
      collection(std::move(collection)),
      capacity(capacity),
      winsKey(keyPrefix + "W"),
      currentKey(keyPrefix + "Y"),
      lastKey(keyPrefix + "T") {}

std::string CloudLeaderboard::GetYearMonthDayCombined(sys_days date) {
    const year_month_day ymd(date);
    return fmt::format("{:04}{:02}{:02}", int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()));
}

std::string CloudLeaderboard::GetYearMonthCombined(sys_days date) {
    const year_month_day ymd(date);
    return fmt::format("{:04}{:02}", int(ymd.year()), unsigned(ymd.month()));
}

int CloudLeaderboard::GetIso8601WeekOfYear(sys_days date) {
    const year_month_day ymd(date);
    const sys_days newYear(ymd.year() / January / 1);
    // Days from 1 January to the year's first Monday, 0 to 6. From 4 up, 1 January is a Tuesday,
    // Wednesday or Thursday and its own week is week 1, so the start moves back into the old year:
    // a Wednesday gives 5, then -2.
    int offset = ((Monday - weekday(newYear)).count()) % kDaysInWeek;
    if (offset >= kFirstWeekMinimumDays) {
        offset -= kDaysInWeek;
    }
    const int n = DayOfYear(date) - offset;
    if (n >= 0) {
        return n / kDaysInWeek + 1;
    }
    // The date lies before week 1 and takes the week of the old year's last day. With 1 January on
    // a Friday, offset is 3 and n is -3; if the old year was a leap year that began on a
    // Wednesday, its last day gives 365 + 2 = 367, and 367 / 7 + 1 = 53.
    return GetIso8601WeekOfYear(newYear - days(1));
}

std::string CloudLeaderboard::GetYearWeekCombined(sys_days date) {
    const int week = GetIso8601WeekOfYear(date);
    int year = int(year_month_day(date).year());
    // A week this high in the first six days of January was counted in the old year, so the id
    // must carry that year too.
    if (week >= 52 && DayOfYear(date) + 1 < kDaysInWeek) {
        --year;
    }
    return fmt::format("{:04}{:02}", year, week);
}

std::string CloudLeaderboard::GetCurrentTime() const {
    // Until the date is fetched the board's own id comes back, so CheckForCurrentTime sees no
    // change and resets nothing.
    const ServerDataTimeHandler* time = ServerDataTimeHandler::Instance();
    if (time == nullptr || !time->IsDateFetched()) {
        return CurrentTime;
    }
    const sys_days today = floor<days>(time->Now());
    switch (kind) {
        case LeaderboardType::Daily:
            return GetYearMonthDayCombined(today);
        case LeaderboardType::Weekly:
            return GetYearWeekCombined(today);
        case LeaderboardType::Monthly:
            break;
    }
    return GetYearMonthCombined(today);
}

void CloudLeaderboard::CheckForCurrentTime() {
    const std::string now = GetCurrentTime();
    if (CurrentTime == now) {
        return;
    }
    Wins = 0;
    LastTime = CurrentTime;
    CurrentTime = now;
    // A board that had no period yet has nothing to settle; equal ids mean that no prize is
    // pending.
    if (LastTime.empty()) {
        LastTime = CurrentTime;
    }
    // The thresholds belong to the period that ended: an empty new board takes every win.
    lowestScore = 0;
    lastRank = 0;
    players.reset();
}

LeaderboardPlayerInfo CloudLeaderboard::GetCurrentPlayer() const {
    const PlayerInfo& player = LocalDataManager::GetSavedPlayer();
    LeaderboardPlayerInfo entry;
    entry.UserId = player.userId;
    entry.AvatarIndex = player.avatarIndex;
    entry.DisplayName = player.displayName;
    entry.Location = player.location;
    entry.Platform = player.platform;
    entry.SocialAvatar = player.socialAvatar;
    entry.ExpiryDate = player.socialAvatarExpiryDate;
    entry.Nameplate = player.vipNameplate;
    entry.Frame = player.vipFrame;
    entry.Wins = Wins;
    if (players) {
        for (const LeaderboardPlayerInfo& each : *players) {
            if (each.UserId == entry.UserId) {
                entry.Rank = each.Rank;
                break;
            }
        }
    }
    return entry;
}

void CloudLeaderboard::GetLeaderboardData(Json& map) const {
    map[winsKey] = std::to_string(Wins);
    map[currentKey] = CurrentTime;
    map[lastKey] = LastTime;
}

void CloudLeaderboard::SetLeaderboardData(const Json* map) {
    Wins = 0;
    // Starts as an empty board of the current period, then lets stored values replace these. Wins
    // and CurrentTime may then describe an older period together, until CheckForCurrentTime rolls
    // them over.
    CurrentTime = GetCurrentTime();
    LastTime = CurrentTime;
    lowestScore = 0;
    lastRank = 0;
    players.reset();
    if (map == nullptr || !map->is_object()) {
        return;
    }
    if (map->contains(winsKey)) {
        Wins = JsonValues::Int32(map->at(winsKey)).value_or(0);
    }
    if (map->contains(currentKey) && !map->at(currentKey).is_null()) {
        CurrentTime = JsonValues::Text(map->at(currentKey)).value_or(CurrentTime);
    }
    LastTime = CurrentTime;
    if (map->contains(lastKey) && !map->at(lastKey).is_null()) {
        LastTime = JsonValues::Text(map->at(lastKey)).value_or(CurrentTime);
    }
}

std::vector<LeaderboardPlayerInfo> CloudLeaderboard::ParsePlayers(const Json& array, bool cachePlayers) {
    std::vector<LeaderboardPlayerInfo> list;
    std::int32_t position = 0;
    std::int32_t lowest = 0;
    if (array.is_array()) {
        for (const Json& element : array) {
            // An unreadable element still uses up its place: with the second of three unreadable,
            // the others get ranks 1 and 3.
            ++position;
            auto entry = LeaderboardPlayerInfo::FromDictionary(element);
            if (!entry) {
                continue;
            }
            entry->Rank = position;
            if (position == capacity) {
                lowest = entry->Wins;
            }
            list.push_back(*entry);
        }
    }
    // Reading another period must leave the thresholds alone, since they decide whether a win in
    // the current one is uploaded.
    if (cachePlayers) {
        lowestScore = lowest;
        lastRank = position;
        players = list;
    }
    return list;
}

// Sorts in place from most wins to fewest. Only a strictly smaller count gives way, so an entry
// added at the end lands below its equals.
void CloudLeaderboard::InserstionSort(Json& array) {
    for (std::size_t i = 1; i < array.size(); ++i) {
        Json moving = array[i];
        const std::int64_t wins = WinsOf(moving);
        std::size_t j = i;
        while (j > 0 && WinsOf(array[j - 1]) < wins) {
            array[j] = array[j - 1];
            --j;
        }
        array[j] = std::move(moving);
    }
}

std::optional<CloudLeaderboard::Json> CloudLeaderboard::PlaceEntry(const Json& stored,
                                                                   LeaderboardPlayerInfo& entry) const {
    Json array = stored.is_object() && stored.contains("players") && stored["players"].is_array()
                     ? stored["players"]
                     : Json::array();
    bool found = false;
    for (auto it = array.begin(); it != array.end(); ++it) {
        if (it->is_object() && it->contains("I") && JsonValues::Text((*it)["I"]) == entry.UserId) {
            // The stored count can be ahead of the local one: with 12 stored and 5 here the entry
            // becomes 13, while 4 stored leaves it at 5. The caller reads the raised count back
            // through entry.
            if (WinsOf(*it) >= entry.Wins) {
                entry.Wins = OneMoreThan(WinsOf(*it));
            }
            array.erase(it);
            found = true;
            break;
        }
    }
    // A newcomer to a full board must beat the last place; a tie isn't enough. This relies on the
    // stored array being in descending order. A player found above has just freed a place and is
    // not turned away.
    if (!found && static_cast<int>(array.size()) >= capacity && WinsOf(array[capacity - 1]) >= entry.Wins) {
        return std::nullopt;
    }
    array.push_back(entry.ToDictionary());
    InserstionSort(array);
    if (static_cast<int>(array.size()) > capacity) {
        array.erase(array.begin() + capacity, array.end());
    }
    return Json{{"players", array}};
}

}  // namespace spades
