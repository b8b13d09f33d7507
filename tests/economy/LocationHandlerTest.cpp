/*
 * Takes the location handler from its documents to its saved progress. A menu document lists
 * addresses, each listed document fills a slot, and wins and losses change the record of the
 * location chosen by LocationId. A win also reaches the wallet, the granted tables and the goals,
 * which the fixture sets up as neighbours in the scene. LocationId and LocationInProgress are
 * static, so they outlive a handler and carry over between tests unless they are set again.
 */
#include "data/JsonValues.h"
#include "economy/CoinManager.h"
#include "economy/EconomyFixture.h"
#include "economy/GoalHandler.h"
#include "economy/LocationHandler.h"
#include "economy/PurchaseHandler.h"
#include "economy/TableManager.h"

namespace spades {
namespace {

using economytest::Address;
using economytest::Document;
using economytest::EconomyTest;
using economytest::Served;

const std::string kMenu = Address(LocationHandler::kMenuDocument);
const char* const kCities[] = {"Portland", "LasVegas", "SanFrancisco", "NewYork", "Chicago"};

// Addresses go into the attribute unescaped, so they must not contain quotes or other characters
// special to XML.
std::string Menu(const std::vector<std::string>& addresses) {
    std::string entries;
    for (const std::string& address : addresses) {
        entries += R"(<location xml=")" + address + R"("/>)";
    }
    return "<root><Valkrin>" + entries + "</Valkrin></root>";
}

// The extra text follows the defaults, and the last of two equal elements counts. A second penalty
// of 1 after the default -3 makes a loss turn 2 wins into 3.
std::string Location(int id, const std::string& extra = "") {
    return "<root><Valkrin><Location><contentId>" + std::to_string(id) +
           "</contentId><showCity>y</showCity><cityName>Test</cityName><coinPrize>100</coinPrize><wins>5</"
           "wins>"
           "<penalty>-3</penalty><giftPrizeName>windy city court</giftPrizeName>" +
           extra + "</Location></Valkrin></root>";
}

class LocationHandlerTest : public EconomyTest {
protected:
    // The members are built before this body runs, so the table catalogue can be filled here.
    // Clearing the static keeps a game left open by an earlier test from being charged in this
    // one.
    LocationHandlerTest() {
        tables->LoadData(Served(TableManager::kDocumentName));
        LocationHandler::LocationInProgress = LocationHandler::kNoLocation;
    }

    // The menu has to arrive before the documents it lists can be requested, so several frames are
    // run. Answers must be registered before this call.
    engine::Ref<LocationHandler> Start() {
        auto handler = engine::Scene::Create<LocationHandler>(nullptr, Client(), kMenu, &prefs);
        enginetest::RunFrames(3);
        return handler;
    }
    engine::Ref<LocationHandler> StartWith(const std::string& location) {
        server->answers[kMenu] = Document(Menu({Address("one.xml")}));
        server->answers[Address("one.xml")] = Document(location);
        return Start();
    }

    // The handler is never handed these components, yet its wins pay and grant through them, so
    // they have to be in the scene before a game is won.
    engine::Ref<GoalHandler> goals = engine::Scene::Create<GoalHandler>(nullptr);
    engine::Ref<CoinManager> wallet = engine::Scene::Create<CoinManager>(nullptr);
    engine::Ref<PurchaseHandler> grants = engine::Scene::Create<PurchaseHandler>(nullptr);
    // Has no address to fetch from; its catalogue comes from LoadData.
    engine::Ref<TableManager> tables =
        engine::Scene::Create<TableManager>(nullptr, Client(), "", BuildPlatform::Android);
};

TEST_F(LocationHandlerTest, ReadsTheFiveServedLocationsAsALadder) {
    server->answers[kMenu] = Document(Served(LocationHandler::kMenuDocument));
    for (const char* city : kCities) {
        const std::string name = std::string("locations/") + city + ".xml";
        server->answers[Address(name)] = Document(Served(name));
    }
    const auto handler = Start();
    ASSERT_EQ(handler->GetLocations().size(), 5u);
    std::set<std::int32_t> ids;
    for (const LocationInfo& location : handler->GetLocations()) {
        SCOPED_TRACE(location.name);
        ids.insert(location.id);
        ASSERT_TRUE(location.houseRules);
        EXPECT_GT(location.houseRules->score, 0);
        EXPECT_GT(location.wins, 0);
        EXPECT_GT(location.coinPrize, 0);
        EXPECT_FALSE(tables->GetTableInfoFromName(location.giftPrizeName).id.empty())
            << "its gift is a table";
        // The basic table is accepted by its name alone, while any other requirement must be found
        // in the catalogue.
        const bool basic = location.tableRequirement == "OG Table";
        EXPECT_TRUE(basic || !tables->GetTableInfoFromName(location.tableRequirement).id.empty());
        if (location.directAd) {
            EXPECT_TRUE(location.directAd->imageUrl.starts_with(economytest::kServer));
        }
    }
    // The set drops duplicates, so five entries mean that no two locations share an id.
    EXPECT_EQ(ids.size(), 5u);
    // The carousel opens on index 1, not 0. Requirement and fee are added because a new player
    // must meet both.
    const LocationInfo opening = handler->GetLocations().at(1);
    EXPECT_LE(opening.coinRequirement + opening.entryfee, 1000)
        << "the carousel's first card suits a new account";
    // Ties location 4 to the table that completes the basketball goal, which the test of the
    // finishing win relies on.
    EXPECT_EQ(tables->GetTableInfoFromName(handler->GetLocation(4)->giftPrizeName).id,
              GoalHandler::kGoalTable);
}

TEST_F(LocationHandlerTest, ABadLocationLeavesItsSlotEmptyAndTheOthersStand) {
    std::vector<std::string> addresses;
    // The bad documents fail in different ways: id 5 lies outside 0 to 4, a fee isn't a number,
    // the XML is cut short, or the location node is absent. Each must cost its own slot and no
    // other.
    const std::pair<std::string, std::optional<platform::HttpResponse>> documents[] = {
        {"good.xml", Document(Location(2))},
        {"id.xml", Document(Location(5))},
        {"number.xml", Document(Location(1, "<entryfee>lots</entryfee>"))},
        {"broken.xml", Document("<root><Valkrin><Location>")},
        {"nonode.xml", Document("<root><Valkrin/></root>")},
        {"down.xml", platform::HttpResponse{.error = "refused"}},
        {"seventh.xml", Document(Location(3))},
    };
    for (const auto& [name, answer] : documents) {
        addresses.push_back(Address(name));
        server->answers[Address(name)] = *answer;
    }
    server->answers[kMenu] = Document(Menu(addresses));
    const auto handler = Start();
    ASSERT_EQ(handler->locations.size(), 5u) << "only the first five entries";
    EXPECT_TRUE(handler->locations[0]);
    for (std::size_t slot = 1; slot < 5; ++slot) {
        EXPECT_FALSE(handler->locations[slot]) << documents[slot].first;
    }
    // GetLocations leaves out the empty slots that the locations member keeps, so one good
    // document gives a size of 1 here against 5 above.
    EXPECT_EQ(handler->GetLocations().size(), 1u);
    EXPECT_EQ(handler->GetLocation(7)->name, "") << "an id outside the five is a new empty location";
    // An id inside the range but without a document gives null, unlike 7 above, so callers have to
    // check the result before using it.
    EXPECT_FALSE(handler->GetLocation(3)) << "the seventh entry was never fetched";
}

TEST_F(LocationHandlerTest, ALossTakesThePenaltyDownToZero) {
    // The penalty is added to the wins and the sum is kept at zero or above: 2 - 3 gives 0, 5 - 3
    // gives 2, and a positive penalty raises 2 to 3.
    const struct { std::int32_t penalty, before, after; } cases[] = {{-3, 2, 0}, {1, 2, 3}, {-3, 5, 2}};
    for (const auto& each : cases) {
        const auto handler =
            StartWith(Location(2, "<penalty>" + std::to_string(each.penalty) + "</penalty>"));
        handler->locationData[2].wins = each.before;
        LocationHandler::LocationId = 2;
        LocationHandler::LocationInProgress = 2;
        handler->AddLose();
        EXPECT_EQ(handler->GetLocationIdData(2).wins, each.after) << "penalty " << each.penalty;
        EXPECT_EQ(handler->GetLocationIdData(2).totalLoses, 1);
        EXPECT_EQ(LocationHandler::LocationInProgress, LocationHandler::kNoLocation);
        // Only the handler goes; the wallet, tables and other neighbours are needed by the next
        // case, so the whole scene can't be cleared here.
        engine::Scene::Destroy(*handler);
    }
}

TEST_F(LocationHandlerTest, TheWinThatFinishesPaysGrantsTheGiftAndReachesTheSaveWithIt) {
    const auto handler = StartWith(Location(4));
    LocationHandler::LocationId = 4;
    // The location asks for 5 wins, so the first AddWin stops at 4 and the second finishes it.
    // Finishing puts the wins back to 0 and raises finished to 1; totalWins counts just the two
    // games won here, not the 3 set by hand.
    handler->locationData[4].wins = 3;
    handler->AddWin();
    EXPECT_EQ(handler->GetLocationIdData(4).wins, 4);
    EXPECT_EQ(handler->TableUnlocked, "");
    LocationHandler::LocationInProgress = 4;
    handler->AddWin();
    EXPECT_EQ(handler->GetLocationIdData(4), (LocationData{.finished = 1, .totalWins = 2}));
    // The document spells the gift in lower case; the lookup ignores case and the result carries
    // the catalogue's spelling.
    EXPECT_EQ(handler->TableUnlocked, "Windy City Court");
    EXPECT_TRUE(goals->GetSeason().Goals[GoalHandler::BasketballTable].IsCompleted);

    // What a run killed right after the win would find.
    const auto next = Reopen();
    // Each of the two wins pays the prize of 100, not just the one that finishes.
    EXPECT_EQ(next->prefs.GetInt("coins"), 200);
    const auto saved = nlohmann::ordered_json::parse(next->prefs.GetString(LocationHandler::kSavedKey, "{}"));
    EXPECT_EQ(saved["Locations"]["IP"], "-1");
    EXPECT_EQ(saved["Locations"]["L4"], LocationData({.finished = 1, .totalWins = 2}).ToDictionary());
    LocalDataManager reopened(next->prefs, log.Sink());
    EXPECT_EQ(reopened.SavedPlayer.acquiredTables,
              std::vector<TableInfo>{TableInfo(GoalHandler::kGoalTable)});
}

TEST_F(LocationHandlerTest, AGiftTheCatalogueLacksStillFinishesAndPays) {
    // Replaces the real catalogue with an empty one, so the gift's name finds no table.
    tables->LoadData("<Valkrin><StoreTableList/></Valkrin>");
    const auto handler = StartWith(Location(0, "<wins>1</wins>"));
    LocationHandler::LocationId = 0;
    handler->AddWin();
    EXPECT_EQ(handler->GetLocationIdData(0).finished, 1);
    EXPECT_EQ(handler->TableUnlocked, "");
    EXPECT_EQ(save.Coins(), 100);
}

TEST_F(LocationHandlerTest, AGameLeftInProgressIsChargedOnceWhenItsLocationIsLoaded) {
    // Counts may be saved as text or as numbers, as "w" and "W" show. The open game at location 2
    // costs a loss on loading: 4 wins less the penalty of 3 leaves 1, and totalLoses becomes 1.
    const nlohmann::ordered_json saved = {
        {"Locations", {{"IP", "2"}, {"L2", {{"w", "4"}, {"u", "1"}, {"W", 7}}}, {"L3", {{"w", "1"}}}}}};
    auto handler = StartWith(Location(2));
    handler->SetLocationData(saved);
    EXPECT_EQ(handler->GetLocationIdData(2),
              (LocationData{.wins = 1, .unlocked = true, .totalWins = 7, .totalLoses = 1}));
    EXPECT_EQ(handler->GetLocationIdData(1), LocationData{}) << "a record the map lacks is all zero";
    // The charge has already cleared the game in progress, so this second call finds nothing to
    // charge.
    handler->HandleLocationInProgress();
    EXPECT_EQ(handler->GetLocationIdData(2).totalLoses, 1) << "charged once";
    EXPECT_EQ(handler->GetLocationData(nullptr)["Locations"]["IP"], "-1");

    // Restored at start, before the location's document has arrived: charged when it does.
    engine::Scene::Destroy(*handler);
    handler = engine::Scene::Create<LocationHandler>(nullptr, Client(), kMenu, &prefs);
    handler->SetLocationData(saved);
    // The penalty comes from the location's document, so the loss waits and the game stays marked
    // as in progress until then.
    EXPECT_EQ(handler->GetLocationIdData(2).totalLoses, 0);
    EXPECT_EQ(LocationHandler::LocationInProgress, 2);
    enginetest::RunFrames(3);
    EXPECT_EQ(handler->GetLocationIdData(2).totalLoses, 1);
    EXPECT_EQ(LocationHandler::LocationInProgress, LocationHandler::kNoLocation);
}

TEST_F(LocationHandlerTest, TheSavedFormRoundTrips) {
    const auto handler = StartWith(Location(1));
    handler->locationData[1] = {.wins = 2, .finished = 3, .unlocked = true, .totalWins = 11, .totalLoses = 4};
    // Location 3 has no document here, so restoring leaves its open game uncharged. With 1
    // instead, the restore would charge a loss and the record would no longer match what was
    // saved.
    LocationHandler::LocationInProgress = 3;
    // The handler adds its own key to the map it is given and keeps the others, so several owners
    // can share one saved map.
    const nlohmann::ordered_json saved = handler->GetLocationData(nlohmann::ordered_json{{"other", 1}});
    EXPECT_EQ(saved["other"], 1);
    EXPECT_EQ(saved["Locations"]["L1"].dump(), R"({"w":"2","f":"3","u":"1","W":"11","L":"4"})");
    // Wipes the records first, so the comparison at the end can pass only if the saved map brings
    // them back.
    handler->SetLocationData(nullptr);
    EXPECT_EQ(handler->GetLocationIdData(1), LocationData{});
    handler->SetLocationData(saved);
    EXPECT_EQ(handler->GetLocationData(nullptr)["Locations"], saved["Locations"]);
}

}  // namespace
}  // namespace spades
