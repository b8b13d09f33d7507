/*
 * Fills the economy's hooks with calls into the account services and gives the leaderboards access
 * to the prize tables. Each hook looks up its singleton when it runs and does nothing if there is
 * none, so the order in which the services start and end doesn't matter to it.
 */
#include "services/EconomyLink.h"

#include "economy/AccountLink.h"
#include "economy/PurchaseHandler.h"
#include "economy/TableManager.h"
#include "services/PlayerDataController.h"

namespace spades {

void EconomyLink::Connect() {
    AccountLink::Connect({
        .profileChanged =
            [] {
                if (PlayerDataController* account = PlayerDataController::Instance()) {
                    account->ProfileChanged();
                }
            },
        .locationWin =
            [](int locationId) {
                if (CloudLeaderboardHandler* boards = CloudLeaderboardHandler::Instance()) {
                    boards->AddLocationWin(locationId);
                }
            },
        .lastWeekWinner =
            [](int locationId, AccountLink::WinnerCallback callback) {
                CloudLeaderboardHandler* boards = CloudLeaderboardHandler::Instance();
                // Without leaderboards the callback is not called at all, so a caller must not
                // wait for it.
                if (boards == nullptr) {
                    return;
                }
                // The callback is captured by copy because the fetch may answer after this hook
                // has returned. A missing or empty list gives no answer; otherwise the first
                // player listed is the winner.
                boards->FetchLastWeekLocationLeaderboard(
                    locationId, [callback](const CloudLeaderboard::Players& players) {
                        if (players && !players->empty() && callback) {
                            callback(players->front().DisplayName, players->front().Platform);
                        }
                    });
            },
        .tableCatalogueLoaded =
            [] {
                if (CloudLeaderboardHandler* boards = CloudLeaderboardHandler::Instance()) {
                    boards->TableCatalogueLoaded();
                }
            },
    });
    // A catalogue that loaded before the account services started has missed its call.
    const TableManager* catalogue = TableManager::Instance();
    // Must follow the Connect above, since this call travels through the hook just set.
    if (catalogue != nullptr && catalogue->IsLoaded()) {
        AccountLink::TableCatalogueLoaded();
    }
}

CloudLeaderboardHandler::Prizes EconomyLink::CataloguePrizes() {
    return {
        .tables =
            [](const std::string& eventName) {
                std::vector<CloudLeaderboardHandler::PrizeTable> prizes;
                if (const TableManager* catalogue = TableManager::Instance()) {
                    for (const TableManager::StoreTable& table : catalogue->GetEventBasedTables(eventName)) {
                        // The fields are filled by position: id, title, highest rank, lowest rank.
                        // Swapping the two ranks would still compile.
                        prizes.push_back({table.id, table.title, table.highRank, table.lowRank});
                    }
                }
                return prizes;
            },
        .grant =
            [](const CloudLeaderboardHandler::PrizeTable& prize) {
                const TableManager* catalogue = TableManager::Instance();
                PurchaseHandler* grant = PurchaseHandler::Instance();
                if (catalogue != nullptr && grant != nullptr) {
                    // A prize carries only a few fields, so the full table is looked up again by
                    // its id.
                    grant->PurchaseTable(catalogue->GetTableInfo(prize.id));
                }
            },
    };
}

}  // namespace spades
