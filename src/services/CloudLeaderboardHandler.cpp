/*
 * Counts wins on the boards, uploads them in transactions, answers the menus and settles ended
 * periods. A win first rolls its board to the current period, then goes up through UploadWin if
 * the cached thresholds let it place, and the resulting array refreshes cache and thresholds.
 * Settlement runs separately: LastTime below CurrentTime marks a period whose prize is pending,
 * and Settle closes it by moving LastTime up. The sequences hold plain pointers to boards inside
 * this object and work across waits, so they compare the period id again before they touch a
 * board's current state.
 */
#include "services/CloudLeaderboardHandler.h"

#include <memory>

#include "data/LocalDataManager.h"
#include "engine/Log.h"
#include "services/AnalyticsController.h"
#include "services/ServerDataTimeHandler.h"
#include "services/ServerHandler.h"

namespace spades {

namespace {

constexpr int kDaysInWeek = 7;

// Board 2, for example, uses the collection location_2_leaderboard and profile keys that begin
// with L2.
CloudLeaderboard LocationBoard(int id) {
    return {LeaderboardType::Weekly, "location_" + std::to_string(id) + "_leaderboard",
            CloudLeaderboardHandler::kLocationPlaces, "L" + std::to_string(id)};
}

// Both are needed: a signed-in user to own the entry, and the server date to name the period. A
// win made without them is not counted at all.
bool CanCountWins() {
    const ServerHandler* server = ServerHandler::Instance();
    const ServerDataTimeHandler* time = ServerDataTimeHandler::Instance();
    return server && server->IsAuthenticated() && time && time->IsDateFetched();
}

const char* KindName(LeaderboardType kind) {
    switch (kind) {
        case LeaderboardType::Daily:
            return "Daily";
        case LeaderboardType::Weekly:
            return "Weekly";
        case LeaderboardType::Monthly:
            break;
    }
    return "Monthly";
}

}  // namespace

CloudLeaderboardHandler::CloudLeaderboardHandler(platform::DocumentDatabase& db, Prizes prizes)
    : engine::Object("CloudLeaderboardHandler"),
      db(db),
      prizes(std::move(prizes)),
      weekly(LeaderboardType::Weekly, "weekly_leaderboard", MaxPlayers, "LW"),
      daily(LeaderboardType::Daily, "daily_leaderboard", MaxPlayers, "LD"),
      monthly(LeaderboardType::Monthly, "monthly_leaderboard", MaxPlayers, "LM"),
      locations{LocationBoard(0), LocationBoard(1), LocationBoard(2), LocationBoard(3), LocationBoard(4)} {}

CloudLeaderboard& CloudLeaderboardHandler::Board(LeaderboardType kind) {
    switch (kind) {
        case LeaderboardType::Weekly:
            return weekly;
        case LeaderboardType::Monthly:
            return monthly;
        case LeaderboardType::Daily:
            break;
    }
    return daily;
}

void CloudLeaderboardHandler::AddWin() {
    AddWin(weekly);
    AddWin(daily);
    AddWin(monthly);
}

void CloudLeaderboardHandler::AddLocationWin(int locationId) {
    if (locationId >= 0 && locationId < kLocations) {
        AddWin(Location(locationId));
    }
}

void CloudLeaderboardHandler::AddWin(CloudLeaderboard& board) {
    if (!CanCountWins()) {
        return;
    }
    // The roll must come before the count. Otherwise the first win of a new period would be added
    // to the old total and then wiped by the reset.
    board.CheckForCurrentTime();
    ++board.Wins;
    // The win waiting for the server goes up with this one's count: a second writer would count it twice.
    if (!board.unsentWin.empty() && board.unsentWin == board.CurrentTime) {
        return;
    }
    // A win that can't place writes nothing; dropping the list makes the next view read the
    // document again, while the thresholds stay for the next win.
    if (board.WinCanPlace()) {
        StartSequence(UploadWin(&board, board.CurrentTime));
    } else {
        board.RemoveCacheData();
    }
}

engine::Sequence CloudLeaderboardHandler::UploadWin(CloudLeaderboard* board, std::string docName) {
    // These values are shared with the transaction's body and not local to it, because the code
    // after the wait reads what the body left in them.
    auto entry = std::make_shared<LeaderboardPlayerInfo>(board->GetCurrentPlayer());
    auto built = std::make_shared<std::optional<Json>>();
    auto startWins = std::make_shared<int>(entry->Wins);
    auto body = [board, entry, built,
                 startWins](const platform::DocumentSnapshot& read) -> std::optional<Json> {
        // Each run of the body starts from the count before any raise. Without this, a run that
        // met 9 stored wins and made the entry 10 would leave 10 for a rerun that meets only 6,
        // where 7 is right.
        entry->Wins = *startWins;
        auto written = board->PlaceEntry(read.exists ? read.data : Json::object(), *entry);
        *built = written ? written : std::optional<Json>(read.data);
        return written;
    };
    platform::DocumentSnapshot result;
    for (;;) {
        auto transaction = db.RunTransaction(board->Collection() + "/" + docName, body);
        result = co_await transaction;
        // A value in built means that the body ran and so had a document to work on. Only a
        // transaction that failed before that point is tried again.
        if (result.ok || built->has_value()) {
            break;
        }
        // The period's document couldn't be read, so nothing of the win was written: it goes up, with the
        // wins counted meanwhile, once the server answers again.
        board->lowestScore = 0;
        // A lastRank of 0 is below any board's capacity, so WinCanPlace lets the next win through
        // instead of judging it by old thresholds.
        board->lastRank = 0;
        board->unsentWin = docName;
        co_await engine::RealSeconds{kWinRetrySeconds};
        board->unsentWin.clear();
        // The wait may have outlasted the period or the sign-in. The board's wins then no longer
        // belong to docName, so the upload is given up.
        if (board->CurrentTime != docName || !CanCountWins()) {
            co_return;
        }
        *entry = board->GetCurrentPlayer();
        *startWins = entry->Wins;
    }
    // The count is only ever raised. If the server held 7 and this upload started at 5, the entry
    // went up as 8 and the board follows; wins counted during the upload are not taken back by a
    // lower result.
    if (board->CurrentTime == docName && entry->Wins > board->Wins) {
        board->Wins = entry->Wins;
    }
    // When the win found no place, built holds the document as read, so the thresholds still
    // become current and later wins can be judged without a write.
    if (board->CurrentTime == docName && built->has_value()) {
        board->ParsePlayers((**built).value("players", Json::array()), true);
    }
}

engine::Sequence CloudLeaderboardHandler::Fetch(CloudLeaderboard* board, std::string docName,
                                                CloudLeaderboard::PlayersCallback callback) {
    auto read = db.Read(board->Collection() + "/" + docName);
    const platform::DocumentSnapshot snapshot = co_await read;
    // A failed read and a period without a document look the same to the caller: no list, as
    // opposed to an empty one.
    if (!snapshot.ok || !snapshot.exists) {
        if (callback) {
            callback(std::nullopt);
        }
        co_return;
    }
    // Compared after the read, because the board may have rolled over while it ran. Entries of
    // another period are handed to the caller but must not become the cache or the thresholds.
    const bool current = docName == board->CurrentTime;
    // Read without a caller to answer, the entries still fill the cache.
    const auto entries = board->ParsePlayers(snapshot.data.value("players", Json::array()), current);
    if (callback) {
        callback(entries);
    }
}

void CloudLeaderboardHandler::FetchLeaderboardPlayers(LeaderboardType kind,
                                                      CloudLeaderboard::PlayersCallback callback) {
    CloudLeaderboard& board = Board(kind);
    const ServerDataTimeHandler* time = ServerDataTimeHandler::Instance();
    // The period of today, not the last one this player won in: a player who has never won, or not
    // since the period ended, sees the board that stands now.
    const std::string period = board.GetCurrentTime();
    // A cached list is answered at once, within this call; otherwise the answer comes after a
    // read. Without the server date the callback gets whatever is cached, possibly nothing.
    if (!board.Cached() && time && time->IsDateFetched() && !period.empty()) {
        StartSequence(Fetch(&board, period, std::move(callback)));
    } else if (callback) {
        callback(board.Cached());
    }
}

void CloudLeaderboardHandler::FetchCurrentWeekLocationLeaderboard(
    int locationId, CloudLeaderboard::PlayersCallback callback) {
    // An id outside 0 to 4 is dropped without calling the callback, so a caller must not wait for
    // an answer to it.
    if (locationId < 0 || locationId >= kLocations) {
        return;
    }
    CloudLeaderboard& board = Location(locationId);
    if (!board.Cached() && !board.CurrentTime.empty()) {
        StartSequence(Fetch(&board, board.CurrentTime, std::move(callback)));
    } else if (callback) {
        callback(board.Cached());
    }
}

void CloudLeaderboardHandler::FetchLastWeekLocationLeaderboard(int locationId,
                                                               CloudLeaderboard::PlayersCallback callback) {
    if (locationId >= 0 && locationId < kLocations) {
        StartSequence(FetchLastWeekLeaderboardPlayers(&Location(locationId), std::move(callback)));
    }
}

engine::Sequence CloudLeaderboardHandler::FetchLastWeekLeaderboardPlayers(
    CloudLeaderboard* board, CloudLeaderboard::PlayersCallback callback) {
    auto timeKnown = [] {
        const ServerDataTimeHandler* time = ServerDataTimeHandler::Instance();
        return time != nullptr && time->IsDateFetched();
    };
    co_await engine::Until(timeKnown);
    // Goes back by days and not by lowering the week number, so the first week of a year leads to
    // the last week of the old year, with that year in the id.
    const auto lastWeek = std::chrono::floor<std::chrono::days>(ServerDataTimeHandler::Instance()->Now()) -
                          std::chrono::days(kDaysInWeek);
    co_await Fetch(board, CloudLeaderboard::GetYearWeekCombined(lastWeek), std::move(callback));
}

LeaderboardPlayerInfo CloudLeaderboardHandler::GetCurrentPlayer(LeaderboardType kind) const {
    // The cast only reaches the non-const Board lookup; the call made on the board is const and
    // changes nothing.
    return const_cast<CloudLeaderboardHandler*>(this)->Board(kind).GetCurrentPlayer();
}

void CloudLeaderboardHandler::GetLeaderboardData(Json& map) const {
    weekly.GetLeaderboardData(map);
    daily.GetLeaderboardData(map);
    monthly.GetLeaderboardData(map);
    for (const CloudLeaderboard& board : locations) {
        board.GetLeaderboardData(map);
    }
}

void CloudLeaderboardHandler::SetLeaderboardData(const Json* map) {
    weekly.SetLeaderboardData(map);
    daily.SetLeaderboardData(map);
    monthly.SetLeaderboardData(map);
    for (CloudLeaderboard& board : locations) {
        board.SetLeaderboardData(map);
    }
}

void CloudLeaderboardHandler::RemoveCacheData() {
    daily.RemoveCacheData();
    weekly.RemoveCacheData();
    monthly.RemoveCacheData();
}

void CloudLeaderboardHandler::TableCatalogueLoaded() {
    // The flag must be set before the check, which leaves ended periods pending while it is false.
    catalogueLoaded = true;
    CheckForPrize();
}

void CloudLeaderboardHandler::CheckForPrize() {
    engine::Ref<CloudLeaderboardHandler> self(*this);
    // Each board's callback starts the next, so a settlement that has to read the database holds
    // back the boards after it. The reference is tested at each step, as the handler may be gone
    // by then.
    CheckForPrize(daily, [self] {
        if (self) {
            self->CheckForPrize(self->weekly, [self] {
                if (self) {
                    self->CheckForPrize(self->monthly, {});
                }
            });
        }
    });
    for (CloudLeaderboard& board : locations) {
        board.CheckForCurrentTime();
        // Location boards pay no prize here. Making the two ids equal leaves nothing pending on
        // them.
        board.LastTime = board.CurrentTime;
    }
}

void CloudLeaderboardHandler::CheckForPrize(CloudLeaderboard& board, std::function<void()> callback) {
    engine::Log::Info("Last: {} Current: {}", board.LastTime, board.CurrentTime);
    if (board.settling) {
        if (callback) {
            callback();
        }
        return;
    }
    if (board.LastTime.empty() || board.CurrentTime.empty()) {
        board.CheckForCurrentTime();
        if (callback) {
            callback();
        }
        return;
    }
    // Rolls only when nothing is pending. With an unsettled LastTime, a roll would overwrite it
    // with CurrentTime and the older period's prize would be lost.
    if (board.LastTime == board.CurrentTime && board.CurrentTime != board.GetCurrentTime()) {
        board.CheckForCurrentTime();
    }
    // Comparing the ids as text gives their order in time, because year, month, day and week are
    // zero-padded with the year first: week 52 of one year sorts below week 01 of the next.
    if (board.LastTime < board.CurrentTime && catalogueLoaded) {
        board.settling = true;
        StartSequence(Settle(&board, std::move(callback)));
        return;
    }
    if (callback) {
        callback();
    }
}

engine::Sequence CloudLeaderboardHandler::Settle(CloudLeaderboard* board, std::function<void()> callback) {
    const std::string held = board->CurrentTime;
    auto read = db.Read(board->Collection() + "/" + board->LastTime);
    const platform::DocumentSnapshot snapshot = co_await read;
    if (snapshot.ok) {
        if (snapshot.exists) {
            // The ended period's entries are not cached: they would replace the current period's
            // list and thresholds.
            const auto entries = board->ParsePlayers(snapshot.data.value("players", Json::array()), false);
            const std::string& userId = LocalDataManager::GetSavedPlayer().userId;
            for (const LeaderboardPlayerInfo& entry : entries) {
                if (entry.UserId == userId) {
                    DistributeReward(entry.Rank, board->Kind());
                    break;
                }
            }
        }
        // The period held at the start closes the settlement, even when a profile applied meanwhile brought
        // back an older one: that one is settled now. A period that ended meanwhile is rolled in and settled
        // by the next check.
        board->CheckForCurrentTime();
        // Usually this makes both ids equal and closes the matter. If the period changed during
        // the read, from B to C while A was being settled, CurrentTime is now C and LastTime
        // becomes B, which the next check settles. A failed read skips this, so A stays pending.
        board->LastTime = held;
    } else {
        engine::Log::Error("The board of {} could not be read: {}", board->LastTime, snapshot.error);
    }
    board->settling = false;
    if (callback) {
        callback();
    }
}

void CloudLeaderboardHandler::DistributeReward(int rank, LeaderboardType kind) {
    Json parameters{{"leaderboardType", KindName(kind)},
                    {"leaderboardStanding", rank},
                    {"coinbalance", LocalDataManager::Instance() ? LocalDataManager::Instance()->Coins() : 0},
                    {"leaderboardRewardCollected", "none"}};
    // Monthly boards grant no table, yet their standing is still logged below with the reward
    // "none".
    if (kind != LeaderboardType::Monthly && prizes.tables) {
        const char* event = kind == LeaderboardType::Daily ? "DailyLeaderboard" : "WeeklyLeaderboard";
        for (const PrizeTable& table : prizes.tables(event)) {
            // Rank 1 is the best, so highRank is the smaller number: a table for 1 to 3 fits rank
            // 2. The first fitting table in catalogue order is the only one granted.
            if (table.highRank <= rank && rank <= table.lowRank) {
                if (prizes.grant) {
                    prizes.grant(table);
                }
                parameters["leaderboardRewardCollected"] = table.title;
                break;
            }
        }
    }
    AnalyticsController::LogCustomEvent("leaderboard", parameters);
}

}  // namespace spades
