/*
 * Tests how TableManager reads the catalogue of tables, and how a granted table reaches the save
 * and the goals. The catalogue tests either let a manager in the scene ask the fixture's server
 * for the document, or hand XML text straight to LoadData, and then count what landed in the
 * manager's lists. The grant test runs a purchase handler and a goal handler side by side in one
 * scene and compares the bytes of the preferences file around a second grant of the same table.
 * Scenes are cleared between fetches, so a manager never meets the one before it.
 */
#include <set>

#include "economy/EconomyFixture.h"
#include "economy/GoalHandler.h"
#include "economy/PurchaseHandler.h"
#include "economy/TableManager.h"

namespace spades {
namespace {

using economytest::Address;
using economytest::Document;
using economytest::EconomyTest;
using Table = TableManager::StoreTable;

const std::string kDocument = Address(TableManager::kDocumentName);

class TableManagerTest : public EconomyTest {
protected:
    // The answer is placed on the server before the manager exists, so it is ready whenever the
    // manager asks. With no answer given, whatever the server already holds stands. The two frames
    // let the request and its reply pass before the caller looks at the lists.
    engine::Ref<TableManager> Fetch(std::optional<platform::HttpResponse> answer) {
        if (answer) {
            server->answers[kDocument] = *answer;
        }
        auto tables =
            engine::Scene::Create<TableManager>(nullptr, Client(), kDocument, BuildPlatform::Android);
        enginetest::RunFrames(2);
        return tables;
    }

    static std::string Catalogue(const std::string& tables) {
        return "<Valkrin><StoreTableList>" + tables + "</StoreTableList></Valkrin>";
    }
};

// The kinds that the store, the VIP room, the prizes and the bundles show.
struct Kinds {
    // KindsOf fills these by position and they share one type, so a change of order here must be
    // made there too; the compiler would not notice a swap.
    std::size_t coin, vip, bundle, event, iap, all;
};

Kinds KindsOf(const TableManager& tables) {
    return {tables.CoinTables.size(),  tables.VIPTables.size(), tables.BundleTables.size(),
            tables.EventTables.size(), tables.IapTables.size(), tables.AllTables.size()};
}

// A failed ASSERT leaves this helper but not the test that called it, so a catalogue that does not
// load ends its own expectations and the caller goes on to the next answer. The trace puts the
// name of the answer into the failure messages.
void ExpectTheWholeCatalogue(const TableManager& tables, const std::string& which) {
    SCOPED_TRACE(which);
    ASSERT_TRUE(tables.IsLoaded());
    ASSERT_GE(tables.AllTables.size(), 20u);
    const Kinds kinds = KindsOf(tables);
    EXPECT_GT(kinds.coin, 0u);
    EXPECT_GT(kinds.vip, 0u);
    EXPECT_GT(kinds.bundle, 0u);
    EXPECT_FALSE(tables.GetEventBasedTables("DailyLeaderboard").empty());
    EXPECT_FALSE(tables.GetEventBasedTables("WeeklyLeaderboard").empty());
    std::set<std::string> ids;
    for (const Table& table : tables.AllTables) {
        EXPECT_TRUE(ids.insert(table.id).second) << "two tables share the id " << table.id;
        EXPECT_TRUE(engine::Resources::Find("Images/Tables/" + table.id, {".svg", ".png"}))
            << table.id << " has no picture";
    }
    // A prize covers the places from highRank to lowRank, so highRank is the smaller number: 1 to
    // 3 passes, 3 to 1 does not.
    for (const Table& prize : tables.EventTables) {
        EXPECT_LE(prize.highRank, prize.lowRank) << prize.id;
        EXPECT_GE(prize.highRank, 1) << prize.id;
    }
    EXPECT_EQ(tables.GetTableInfoFromName("windy city court").id, GoalHandler::kGoalTable)
        << "Chicago's gift, found by its title whatever the case";
}

TEST_F(TableManagerTest, ReadsTheServedCatalogueAndFallsBackToThePackagedCopy) {
    ExpectTheWholeCatalogue(*Fetch(Document(economytest::Served(TableManager::kDocumentName))), "served");
    engine::Scene::Clear();
    const struct {
        const char* why;
        std::optional<platform::HttpResponse> answer;
    } failures[] = {
        {"no server", platform::HttpResponse{.error = "connection refused"}},
        {"empty body", Document("")},
        {"not XML", Document("<Valkrin><StoreTableList><Table>")},
        {"another document", Document("<root><Valkrin/></root>")},
    };
    // The last answer is well-formed XML, yet it must lead to the packaged copy too: its outermost
    // element is another one and its Valkrin holds no list.
    for (const auto& failure : failures) {
        ExpectTheWholeCatalogue(*Fetch(failure.answer), failure.why);
        engine::Scene::Clear();
    }
}

TEST_F(TableManagerTest, SortsEachTableIntoOneKindByTheFirstRuleThatHolds) {
    TableManager tables(nullptr, "", BuildPlatform::Android);
    ASSERT_EQ(tables.LoadData(Catalogue(R"(
        <Table><Filename>vipBundle</Filename><IsVIP>true</IsVIP><Bundle>Pack</Bundle></Table>
        <Table><Filename>free</Filename><IsFree>True</IsFree><Coins>500</Coins></Table>
        <Table><Filename>none</Filename><Name>Nothing</Name></Table>
        <Table><Filename>prize</Filename><IsEventBased>true</IsEventBased><EventName>DailyLeaderboard</EventName>
               <HighRank>1</HighRank><LowRank>3</LowRank></Table>
        <Table><Filename>half</Filename><IsEventBased>True</IsEventBased><HighRank>1</HighRank></Table>
        <Table><Filename>iap</Filename><IsInApp>True</IsInApp><PlaystoreIdentifier>com.x</PlaystoreIdentifier></Table>
        <Table><Filename>iapOnApple</Filename><IsInApp>True</IsInApp><AppleStoreIdentifier>a</AppleStoreIdentifier></Table>
        <Entry><Filename>coins</Filename><Coins>750</Coins><Rotate>true</Rotate></Entry>
    )")),
              TableManager::Reading::Whole);
    // Six of the eight tables land in a kind: one bundle, two event tables, one in-app table and
    // two for coins. The table "none" has neither price nor flag, and "iapOnApple" has no
    // Playstore identifier for this Android build, so those two are found in AllTables alone.
    const Kinds kinds = KindsOf(tables);
    EXPECT_EQ(kinds.bundle, 1u);
    EXPECT_EQ(kinds.vip, 0u) << "a bundle comes before the VIP room";
    EXPECT_EQ(kinds.iap, 1u) << "an in-app table without this store's identifier is offered nowhere";
    // Both spellings, true and True, mark an event table, unlike Rotate below.
    EXPECT_EQ(kinds.event, 2u);
    EXPECT_EQ(kinds.all, 8u) << "an element of any name is a table";
    ASSERT_EQ(kinds.coin, 2u);
    EXPECT_EQ(tables.CoinTables[0].coins, "0") << "free wins over the price";
    EXPECT_EQ(tables.CoinTables[1].id, "coins");
    EXPECT_FALSE(tables.CoinTables[1].isRotating) << "only the exact text True turns a table";
    EXPECT_TRUE(tables.GetTableInfo("iap").isRotating) << "in-app tables always turn";
    EXPECT_EQ(tables.GetTableInfo("iap").speed, 1.0F);
    const Table prize = tables.GetEventBasedTables("DailyLeaderboard").at(0);
    EXPECT_EQ(std::pair(prize.highRank, prize.lowRank), std::pair(1, 3));
    // The ranks count as a pair: "half" gives a HighRank of 1 but no LowRank, and both come out as
    // 0.
    EXPECT_EQ(std::pair(tables.GetTableInfo("half").highRank, tables.GetTableInfo("half").lowRank),
              std::pair(0, 0));
    EXPECT_EQ(tables.GetTableInfo("gone"), Table{});
}

TEST_F(TableManagerTest, ANumberThatDoesNotParseEndsTheReadingAtItsTable) {
    TableManager tables(nullptr, "", BuildPlatform::Android);
    EXPECT_EQ(tables.LoadData(Catalogue(R"(
        <Table><Filename>first</Filename><Coins>10</Coins></Table>
        <Table><Filename>bad</Filename><Coins>10</Coins><speed>fast</speed></Table>
        <Table><Filename>after</Filename><Coins>10</Coins></Table>)")),
              TableManager::Reading::Stopped);
    // A table joins the lists after all its fields have parsed: "bad" has a price like the others,
    // but its speed is no number, so neither it nor "after" is added, while "first" stays.
    ASSERT_EQ(tables.AllTables.size(), 1u);
    EXPECT_EQ(tables.CoinTables.size(), 1u);
    EXPECT_EQ(tables.LoadData(""), TableManager::Reading::Empty);
    EXPECT_EQ(tables.AllTables.size(), 1u) << "an empty text changes nothing";
}

class TableGrantTest : public EconomyTest {
protected:
    // The goal handler is never handed to the purchase handler; it is enough that both exist
    // before the first grant.
    engine::Ref<GoalHandler> goals = engine::Scene::Create<GoalHandler>(nullptr);
    engine::Ref<PurchaseHandler> grants = engine::Scene::Create<PurchaseHandler>(nullptr);
};

TEST_F(TableGrantTest, AGrantIsSavedOnceAndStillToldToTheGoals) {
    const Table gift{.id = GoalHandler::kGoalTable, .title = "Windy City Court"};
    grants->PurchaseTable(gift);
    const std::string afterFirst = folder.Read("AppPrefs.bin");
    ASSERT_EQ(save.SavedPlayer.acquiredTables, std::vector<TableInfo>{TableInfo(gift.id)});
    EXPECT_TRUE(goals->GetSeason().Goals[GoalHandler::BasketballTable].IsCompleted);

    // These two unsaved changes make the second grant visible. A write would carry the new
    // BackupName into the file and change its bytes, and a goal that is completed again shows that
    // the goal handler was told again.
    goals->GetSeason().Goals[GoalHandler::BasketballTable].IsCompleted = false;
    save.BackupName = "changed since";
    grants->PurchaseTable(gift);
    EXPECT_EQ(save.SavedPlayer.acquiredTables->size(), 1u);
    EXPECT_EQ(folder.Read("AppPrefs.bin"), afterFirst) << "an owned table writes nothing";
    EXPECT_TRUE(goals->GetSeason().Goals[GoalHandler::BasketballTable].IsCompleted)
        << "the goals hear of every grant";
    EXPECT_EQ(save.SavedPlayer.selectedTable, "") << "a grant chooses nothing";

    // A manager built on reopened preferences shows that the table went through the file and is
    // not just remembered by the first one.
    const auto next = Reopen();
    LocalDataManager reopened(next->prefs, log.Sink());
    EXPECT_EQ(reopened.SavedPlayer.acquiredTables, std::vector<TableInfo>{TableInfo(gift.id)});
}

}  // namespace
}  // namespace spades
