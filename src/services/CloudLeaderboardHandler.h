#pragma once
// The eight win boards (daily, weekly, monthly and one weekly board per location): the win's count on
// each, the boards' part of the profile, the views of the menus and the prizes of ended periods.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "platform/DocumentDatabase.h"
#include "services/CloudLeaderboard.h"

namespace spades {

class CloudLeaderboardHandler : public engine::Object {
public:
    using Json = nlohmann::ordered_json;
    static constexpr int MaxPlayers = 100;
    static constexpr int kLocationPlaces = 10;
    static constexpr int kLocations = 5;

    // A table skin of the catalogue that a final rank from `highRank` to `lowRank` earns.
    struct PrizeTable {
        std::string id;
        std::string title;
        int highRank = 0;
        int lowRank = 0;
    };
    // The catalogue's tables of an event, in catalogue order, and the grant of one of them.
    struct Prizes {
        std::function<std::vector<PrizeTable>(const std::string& eventName)> tables;
        std::function<void(const PrizeTable&)> grant;
    };

    // The database must outlive the boards.
    CloudLeaderboardHandler(platform::DocumentDatabase& db, Prizes prizes);

    static CloudLeaderboardHandler* Instance() { return instance.Get(); }

    void AddWin();
    void AddLocationWin(int locationId);
    void FetchLeaderboardPlayers(LeaderboardType kind, CloudLeaderboard::PlayersCallback callback);
    void FetchCurrentWeekLocationLeaderboard(int locationId, CloudLeaderboard::PlayersCallback callback);
    // Once the server time is known: the location board's entries of the week seven days back, in rank
    // order, or none. Not cached.
    void FetchLastWeekLocationLeaderboard(int locationId, CloudLeaderboard::PlayersCallback callback);
    LeaderboardPlayerInfo GetCurrentPlayer(LeaderboardType kind) const;
    void GetLeaderboardData(Json& map) const;
    void SetLeaderboardData(const Json* map);
    void RemoveCacheData();
    // Settles the ended periods of the daily, weekly and monthly boards in turn and rolls the location
    // boards. An ended period stays pending until the table catalogue has loaded.
    void CheckForPrize();
    // Called once the table catalogue has loaded; settles what waited for it.
    void TableCatalogueLoaded();
    void DistributeReward(int rank, LeaderboardType kind);

    CloudLeaderboard& Board(LeaderboardType kind);
    CloudLeaderboard& Location(int locationId) { return locations.at(static_cast<std::size_t>(locationId)); }

protected:
    void Awake() override { instance = engine::Ref<CloudLeaderboardHandler>(*this); }

private:
    // How often a win that couldn't reach its board tries again.
    static constexpr double kWinRetrySeconds = 3.0;

    void AddWin(CloudLeaderboard& board);
    engine::Sequence UploadWin(CloudLeaderboard* board, std::string docName);
    engine::Sequence Fetch(CloudLeaderboard* board, std::string docName,
                           CloudLeaderboard::PlayersCallback callback);
    engine::Sequence FetchLastWeekLeaderboardPlayers(CloudLeaderboard* board,
                                                     CloudLeaderboard::PlayersCallback callback);
    engine::Sequence Settle(CloudLeaderboard* board, std::function<void()> callback);
    void CheckForPrize(CloudLeaderboard& board, std::function<void()> callback);

    static inline engine::Ref<CloudLeaderboardHandler> instance;
    platform::DocumentDatabase& db;
    Prizes prizes;
    bool catalogueLoaded = false;
    CloudLeaderboard weekly, daily, monthly;
    std::array<CloudLeaderboard, kLocations> locations;
};

}  // namespace spades
