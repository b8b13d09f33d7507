/*
 * Passes leaderboard requests on to CloudLeaderboardHandler, picks pictures by index and does
 * calendar arithmetic for timestamps.
 */
#include "services/LeaderboardManager.h"

#include "services/CloudLeaderboardHandler.h"

namespace spades {

using namespace std::chrono;

LeaderboardManager::LeaderboardManager(Pictures pictures)
    : engine::Object("LeaderboardManager"), pictures(std::move(pictures)) {}

void LeaderboardManager::Awake() {
    instance = engine::Ref<LeaderboardManager>(*this);
    KeepAcrossScenes();
}

// The unnamed number has no effect on the fetch. Without a leaderboard handler the callback is
// never called.
void LeaderboardManager::LoadLeaderboardPlayers(LeaderboardType selection, int,
                                                CloudLeaderboard::PlayersCallback callback) {
    if (CloudLeaderboardHandler* boards = CloudLeaderboardHandler::Instance()) {
        boards->FetchLeaderboardPlayers(selection, std::move(callback));
    }
}

void LeaderboardManager::GetUserRank(LeaderboardType selection,
                                     std::function<void(const LeaderboardPlayerInfo&)> callback) {
    CloudLeaderboardHandler* boards = CloudLeaderboardHandler::Instance();
    if (callback && boards) {
        callback(boards->GetCurrentPlayer(selection));
    }
}

// An index out of range gives the first entry: with three entries, 5 and -1 both give entry 0. The
// empty string is static because a reference to it is returned.
const std::string& LeaderboardManager::Pick(const std::vector<std::string>& list, int index) {
    static const std::string none;
    if (list.empty()) {
        return none;
    }
    const bool inRange = index >= 0 && static_cast<std::size_t>(index) < list.size();
    return list[inRange ? static_cast<std::size_t>(index) : 0];
}

const std::string& LeaderboardManager::GetFrameBG(int index) const {
    // The index must fit both lists: with three frames and five backgrounds, index 4 gives
    // background 0.
    const bool inRange = index >= 0 && static_cast<std::size_t>(index) < pictures.frames.size() &&
                         static_cast<std::size_t>(index) < pictures.framesBG.size();
    return Pick(pictures.framesBG, inRange ? index : 0);
}

system_clock::time_point LeaderboardManager::FromUnixTime(std::int64_t millis) {
    return system_clock::time_point{} + milliseconds(millis);
}

// Keeps the day and the time of day, in UTC: 31 January 2023 leads to 28 February 2023. The result
// is in milliseconds since the Unix epoch.
double LeaderboardManager::GetNextMonthTimeStamp() {
    const auto now = system_clock::now();
    const sys_days today = floor<days>(now);
    const auto timeOfDay = now - today;
    year_month_day date(today);
    year_month_day next = date.year() / (date.month() + months(1)) / date.day();
    // Adding a month to December wraps to January without touching the year, so 15 December 2023
    // needs this step to become 15 January 2024.
    if (date.month() == December) {
        next = (date.year() + years(1)) / January / date.day();
    }
    if (!next.ok()) {
        // The 31st of a shorter month is its last day.
        next = next.year() / next.month() / last;
    }
    const auto later = sys_days(next) + timeOfDay;
    return static_cast<double>(duration_cast<milliseconds>(later.time_since_epoch()).count());
}

}  // namespace spades
