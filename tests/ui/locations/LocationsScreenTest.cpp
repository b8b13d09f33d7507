/*
 * Drives the city carousel and its cards by button presses and passing time, and checks what the
 * player sees, what is saved and which rules are in force. Open fills the location handler's list
 * with served cities and shows the screen; Focused then picks the card to work on, and the other
 * helpers find its parts by name. Unlocks and finished counts are kept in locationData, apart from
 * that list, so tests set them before opening. The index of the card in focus is static and
 * outlives a screen.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/AdvertController.h"
#include "data/TableInfo.h"
#include "engine/Scene.h"
#include "game/rules/HouseRules.h"
#include "support/FakeHttpClient.h"
#include "ui/leaderboards/LeaderboardPlayerUI.h"
#include "ui/locations/LocationsUI.h"
#include "ui/locations/PlacesScene.h"
#include "ui/store/TableSelectionMenu.h"

namespace uitest {
namespace {

using spades::LocationElementUI;
using spades::LocationHandler;
using spades::LocationInfo;
using spades::LocationsUI;

// Serves both as the city's index in locationData and as its id, and matches its second place in
// the list that Open loads.
constexpr int kLasVegas = 1;

class LocationsScreenTest : public PlacesScene {
protected:
    // The carousel over the first `count` cities of the served ladder.
    engine::Ref<LocationsUI> Open(std::size_t count) {
        const char* cities[] = {"Portland", "LasVegas", "SanFrancisco"};
        // `count` must not pass three, the length of the array. Cities are appended, so a second
        // Open adds them again unless the list was cleared.
        for (std::size_t i = 0; i < count; ++i) {
            locations->locations.push_back(
                LocationInfo::Read(Served(std::string("locations/") + cities[i] + ".xml")));
        }
        auto screen = LocationsUI::ShowUI();
        Seconds(1);
        return screen;
    }
    static engine::Ref<LocationElementUI> Focused(const LocationsUI& screen) {
        // The index is looked up anew on each call, so a card fetched before the carousel moved is
        // no longer the one in focus. `at` throws when there is no such card.
        return screen.Cards().at(static_cast<std::size_t>(LocationsUI::currentLocation));
    }
    static void Press(engine::Object& object, const char* name) {
        object.OnButtonPressed(std::string_view(name));
    }
    static bool Shown(const engine::Object& object, const char* name) {
        return object.Find<engine::Group>(name).Visible();
    }
    static std::string Label(const engine::Object& object, const char* name) {
        return object.Find<engine::Text>(name).Value();
    }
    void UnlockLasVegas() { locations->locationData[kLasVegas].unlocked = true; }
};

TEST_F(LocationsScreenTest, TheCarouselOpensOnTheSecondCardWithTheArrowsThatLeadSomewhere) {
    struct Case {
        std::size_t count;
        bool left;
        bool right;
    };
    // The screen opens on index 1. Of three cards that is the middle one, with a neighbour on both
    // sides; of two it is the last, so no arrow leads right.
    for (const Case& each : {Case{3, true, true}, Case{2, true, false}}) {
        SCOPED_TRACE(each.count);
        locations->locations.clear();
        // Set to 0 so that the 1 expected below has to come from opening the screen and not from
        // the round before.
        LocationsUI::currentLocation = 0;
        const auto screen = Open(each.count);
        EXPECT_EQ(LocationsUI::currentLocation, 1);
        EXPECT_TRUE(Focused(*screen)->IsFocused());
        EXPECT_EQ(Shown(*screen, "leftButton"), each.left);
        EXPECT_EQ(Shown(*screen, "rightButton"), each.right);
        Press(*screen, "leftButton");
        EXPECT_EQ(LocationsUI::currentLocation, 0);
        EXPECT_FALSE(Shown(*screen, "leftButton"));
        // Even with two cards the right arrow comes back, because index 0 now has a neighbour on
        // that side.
        EXPECT_TRUE(Shown(*screen, "rightButton"));
        EXPECT_TRUE(Shown(*Focused(*screen), "cardControls"));
        EXPECT_FALSE(Shown(*screen->Cards()[1], "cardControls")) << "only the card in focus takes presses";
        engine::Scene::Destroy(*screen);
        Frames(2);
    }
}

TEST_F(LocationsScreenTest, TheCheckAnswersARowASecondAndNamesWhatIsMissing) {
    save->SetCoins(400);
    const auto card = Focused(*Open(3));
    ASSERT_EQ(card->Location().name, "Las Vegas");
    Press(*card, "Unlock");
    // One frame only: the check has begun and no row has its answer yet.
    Frames(1);
    EXPECT_EQ(Label(*card, "Unlock"), "Checking...");
    EXPECT_FALSE(card->Find<engine::Button>("Unlock").Interactable());
    EXPECT_TRUE(Shown(*card, "coinsReqLoader"));
    // The rows are answered one after another, a second apart. At 1.1 seconds the table row is
    // done and the coins row still loads; two seconds more bring it to 3.1, past the third row.
    Seconds(1.1);
    EXPECT_TRUE(Shown(*card, "tableReqTick")) << "the basic table is everyone's";
    EXPECT_TRUE(Shown(*card, "coinsReqLoader"));
    Seconds(2);
    EXPECT_TRUE(Shown(*card, "coinsReqCross")) << "400 of 500 coins";
    EXPECT_TRUE(Shown(*card, "fakeReqTick"));
    EXPECT_TRUE(Shown(*card, "missingReq"));
    EXPECT_EQ(Label(*card, "Unlock"), "UNLOCK");
    EXPECT_EQ(save->Coins(), 400) << "checking takes nothing";

    // 600 covers the 500 needed. The new check starts again from the first row, so it takes the
    // full three seconds.
    save->SetCoins(600);
    Press(*card, "Unlock");
    Seconds(3.1);
    EXPECT_TRUE(Shown(*card, "coinsReqTick"));
    EXPECT_FALSE(Shown(*card, "missingReq"));
    EXPECT_EQ(Label(*card, "Unlock"), "HIT THE STRIP!");
    // A check that succeeds only changes the button. It takes a further press to open the city.
    EXPECT_FALSE(card->IsUnlocked());
    Press(*card, "Unlock");
    Frames(1);
    EXPECT_TRUE(card->IsUnlocked());
    EXPECT_TRUE(Shown(*card, "unlockedPanel"));
    EXPECT_TRUE(card->Find<engine::Button>("Play").Interactable());
    EXPECT_TRUE(locations->GetLocationIdData(kLasVegas).unlocked);
    // The 500 coins are a condition and not a price, so unlocking leaves the balance alone.
    EXPECT_EQ(save->Coins(), 600);
}

// The fee and the marker of a game in progress reach the file together: a game paid for and never
// finished is still charged when the game comes back.
TEST_F(LocationsScreenTest, PlayPaysTheFeeWithTheMarkerAndPutsTheCityInForce) {
    UnlockLasVegas();
    save->SetCoins(1000);
    const auto screen = Open(3);
    Press(*screen, "Play");
    Frames(2);
    // The fee is 250 of the 1000 coins.
    EXPECT_EQ(save->Coins(), 750);
    EXPECT_EQ(LocationHandler::LocationInProgress, kLasVegas);
    EXPECT_EQ(LocationHandler::LocationId, kLasVegas);
    // Read back from the file, because the balance in memory would look right even if nothing had
    // been written.
    EXPECT_EQ(SavedOnDisk("coins"), "750");
    EXPECT_NE(SavedOnDisk(LocationHandler::kSavedKey).find(R"("IP":"1")"), std::string::npos)
        << SavedOnDisk(LocationHandler::kSavedKey);
    const spades::HouseRules& rules = spades::ActiveHouseRules();
    EXPECT_EQ(rules.HouseTargetScore, 250);
    EXPECT_TRUE(rules.DiamondDueceHigh);
    EXPECT_EQ(rules.DoubleSetIndex, spades::HouseRules::kDoubleSetHalf);
    // rfind with position 0 tests for a prefix, so only the start of the picture's name, with the
    // city's id 1, is fixed here.
    EXPECT_EQ(spades::LocationBackgroundHandler::Instance()->Shown().rfind("Images/Locations/Location1", 0),
              0u);
}

TEST_F(LocationsScreenTest, PlayFetchesTheCitysOwnHouseAd) {
    auto server = std::make_shared<spadestest::FakeHttpClient::Server>();
    // No answers are set on the server, since only the address asked for matters. The controller
    // has to exist before Play is pressed to make the request.
    engine::Scene::Create<spades::AdvertController>(
        nullptr, std::make_unique<spadestest::FakeHttpClient>(server), "http://127.0.0.1/site");
    UnlockLasVegas();
    save->SetCoins(1000);
    const auto screen = Open(3);
    Press(*screen, "Play");
    Frames(2);
    // Fatal because back() on an empty list is undefined.
    ASSERT_FALSE(server->asked.empty());
    EXPECT_TRUE(server->asked.back().ends_with("/images/ads/LasVegas.svg")) << server->asked.back();
}

TEST_F(LocationsScreenTest, PlayWithoutTheFeeSaysSoAndTakesNothing) {
    UnlockLasVegas();
    // 50 coins short of the 250 fee.
    save->SetCoins(200);
    const auto screen = Open(3);
    Press(*screen, "Play");
    Seconds(0.5);
    EXPECT_EQ(PopupTitle(), "Not enough coins!");
    EXPECT_EQ(PopupMessage(), "You don't have enough coins");
    EXPECT_EQ(save->Coins(), 200);
    // No marker may be left either, or the player would seem to be in a game that never began.
    EXPECT_EQ(LocationHandler::LocationInProgress, LocationHandler::kNoLocation);
}

TEST_F(LocationsScreenTest, TheTablesOpenFromACardOnlyOnceItsLocationHasBeenFinished) {
    for (const int finished : {0, 1}) {
        SCOPED_TRACE(finished);
        locations->locations.clear();
        // Set before Open, so that the card is built with the count already in place.
        locations->locationData[kLasVegas].finished = finished;
        const auto screen = Open(3);
        const auto card = Focused(*screen);
        EXPECT_EQ(card->Find<engine::Button>("tableButton").Interactable(), finished > 0);
        EXPECT_EQ(Label(*card, "finishedCounter"), std::to_string(finished));
        engine::Scene::Destroy(*screen);
        Frames(2);
    }
    // The last round left the finished count at 1, so this card may open the tables.
    Focused(*Open(3))->OnTablePressed();
    Seconds(1);
    const auto tables = spades::TableSelectionMenu::Instance();
    ASSERT_TRUE(tables);
    EXPECT_EQ(tables->Find<engine::Text>("backText").Value(), "Back to Locations");
}

TEST_F(LocationsScreenTest, ATableRequirementIsMetByTheBasicTableAVipOrInAppTableOrOneOwned) {
    const spades::TableManager* catalogue = spades::TableManager::Instance();
    const std::vector<spades::TableInfo> none;
    const std::vector<spades::TableInfo> owned = {spades::TableInfo("Table17")};
    struct Case {
        const char* title;
        // Held by reference, so `none` and `owned` have to outlive the cases.
        const std::vector<spades::TableInfo>& owned;
        bool met;
    };
    // An empty title asks for nothing. Lantern Row has to be owned, and Table17 is the id it is
    // owned under. Case is ignored in the comparison, and a title missing from the catalogue is
    // never met, whatever the player owns.
    const Case cases[] = {
        {"", none, true},
        {"og table", none, true},
        {"Royal Court", none, true},
        {"Whirlpool", none, true},
        {"Lantern Row", none, false},
        {"Lantern Row", owned, true},
        {"lantern row", owned, true},
        {"No Such Table", owned, false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(LocationElementUI::HasRequiredTable(each.title, catalogue, each.owned), each.met)
            << "'" << each.title << "' with " << each.owned.size() << " owned";
    }
}

// Entries that come while the panel is hidden are laid out when it first shows, once; without any the
// panel says that nobody has won here this week.
TEST_F(LocationsScreenTest, TheLeadersPanelLaysOutTheWeeksEntriesOnceWhenItFirstShows) {
    const auto card = Focused(*Open(3));
    const auto rows = [&card] {
        int count = 0;
        for (const engine::Object* child : card->Children()) {
            // Counts rows by type whether visible or not, so rows laid out too early behind the
            // hidden panel would show up as well.
            count += dynamic_cast<const spades::LeaderboardPlayerUI*>(child) != nullptr;
        }
        return count;
    };
    std::vector<spades::LeaderboardPlayerInfo> week(3);
    for (std::size_t i = 0; i < week.size(); ++i) {
        week[i].Rank = static_cast<std::int32_t>(i + 1);
        week[i].DisplayName = "Player " + std::to_string(i + 1);
    }
    card->Leaders().LoadPlayers(week);
    EXPECT_EQ(rows(), 0) << "hidden, nothing is laid out";
    Press(*card, "Leaders");
    Frames(1);
    EXPECT_TRUE(Shown(*card, "leadersObject"));
    EXPECT_FALSE(Shown(*card, "mainObject"));
    EXPECT_EQ(rows(), 3);
    EXPECT_FALSE(Shown(*card, "noDataAvailableObject"));
    // A second load while the panel shows must not add rows: three stay three, not six.
    card->Leaders().LoadPlayers(week);
    EXPECT_EQ(rows(), 3) << "laid out once";
    Press(*card, "LeadersBack");
    Frames(1);
    EXPECT_TRUE(Shown(*card, "mainObject"));

    // The carousel moves on to the third city, whose card was never given any players, so its
    // panel has only the message to show.
    Press(*LocationsUI::Instance(), "rightButton");
    const auto next = Focused(*LocationsUI::Instance());
    Press(*next, "Leaders");
    Frames(1);
    EXPECT_TRUE(Shown(*next, "noDataAvailableObject")) << "no answer from the board yet";
}

}  // namespace
}  // namespace uitest
