// The seat cards at the table: a roster bound to the seats, the online game's start event once per game
// screen, and the add-friend button that keeps a person's id on this device and that only an online
// table carries.

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Templates.h"
#include "game/table/GamePlayProfileHandler.h"
#include "multiplayer/FakeTransport.h"
#include "multiplayer/MultiplayerDataController.h"
#include "services/AnalyticsController.h"
#include "ui/chat/ChatScene.h"

namespace {

using spades::GamePlayProfileHandler;
using spades::OnlinePlayerData;

// The tests hand a roster straight to these seat cards through SetProfiles; the fixture itself
// makes no controller.
class SeatProfiles : public uitest::ChatScene {
protected:
    void SetUp() override {
        ChatScene::SetUp();
        // The log opens in the test's own folder before the seats exist, so that the start event
        // lands in the file StartEvents reads.
        spades::AnalyticsController::Open(folder);
        seats = engine::Templates::Instantiate<GamePlayProfileHandler>(GamePlayProfileHandler::kTemplate,
                                                                       nullptr);
        Frames(1);
    }
    void TearDown() override {
        // The log closes before the base class takes the scene down, the reverse of SetUp's order.
        spades::AnalyticsController::Close();
        ChatScene::TearDown();
    }

    // A roster as a client numbers it: the master opposite, a person and a computer at the sides.
    static std::vector<OnlinePlayerData> Roster() {
        // The entries stand in seat order 2, 3, 0, 1, so no entry's place in the list equals its
        // seat: entry 0 is the master at seat 2. Cards filled by place instead of by localIndex
        // would show the wrong names.
        std::vector<OnlinePlayerData> roster;
        for (const auto& [seat, user, isBot] : {std::tuple{2, "master-device", false},
                                                {3, "B1", true},
                                                {0, "this-device", false},
                                                {1, "rival-device", false}}) {
            OnlinePlayerData entry{.localIndex = seat, .userId = user, .isBot = isBot};
            entry.profile.displayName = user;
            roster.push_back(entry);
        }
        return roster;
    }

    // Counts the lines that hold the event's name, so a line adds at most one. A file that can't
    // be opened gives 0, because the first getline fails.
    int StartEvents() const {
        std::ifstream file(folder / spades::AnalyticsController::kCustomEventsFile);
        int count = 0;
        for (std::string line; std::getline(file, line);) {
            count += line.find(GamePlayProfileHandler::kGameStartEvent) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    engine::Ref<GamePlayProfileHandler> seats;
};

TEST_F(SeatProfiles, ARosterFillsTheSeatsByTheirNumberingHereAndLogsTheStartOnce) {
    seats->SetProfiles(Roster());
    seats->SetProfiles(Roster());
    // A wrong size must end the test here, since the loop below indexes Profiles up to 3.
    ASSERT_EQ(GamePlayProfileHandler::Profiles.size(), 4U);
    for (const auto& [seat, name] :
         {std::pair{0, "this-device"}, {1, "rival-device"}, {2, "master-device"}, {3, "B1"}}) {
        EXPECT_EQ(seats->Card(seat)->Profile()->displayName, name) << seat;
        EXPECT_EQ(GamePlayProfileHandler::Profiles[seat]->displayName, name) << seat;
    }
    EXPECT_EQ(StartEvents(), 1) << "a second roster of the same game logs nothing";
}

TEST_F(SeatProfiles, AddingAFriendKeepsTheSeatsIdAndShowsTheNoteForThreeSeconds) {
    seats->SetProfiles(Roster());
    // The digit in a part's name is its seat: seat 1 holds the person "rival-device", seat 3 the
    // computer "B1".
    EXPECT_TRUE(seats->Find<engine::Group>("AddFriend1").Visible());
    EXPECT_FALSE(seats->Find<engine::Group>("AddFriend3").Visible()) << "a computer seat";
    Draw();
    TapWhenStill(*seats, "AddFriend1");
    EXPECT_FALSE(seats->Find<engine::Group>("AddFriend1").Visible());
    EXPECT_TRUE(seats->Find<engine::Group>("FriendAdded1").Visible());
    Seconds(3.1);
    EXPECT_FALSE(seats->Find<engine::Group>("FriendAdded1").Visible());
    Reopen();
    // ReadFriends is static and is asked after Reopen, so the answer doesn't come from the seats
    // object.
    EXPECT_EQ(GamePlayProfileHandler::ReadFriends(), std::vector<std::string>{"rival-device"});
}

TEST_F(SeatProfiles, OnlyAnOnlineTableCarriesTheFriendButtonsAndATableAloneMissesNone) {
    for (const bool online : {false, true}) {
        const auto transport = engine::Scene::Create<spades::testing::FakeTransport>(nullptr);
        const auto controller = engine::Scene::Create<spades::MultiplayerDataController>(nullptr, *transport);
        // Set before the table is made, because TemplateForTheGame takes no argument and has to
        // find out for itself whether the game is online.
        controller->IsMultiplayer = online;
        // The error count keeps running across templates, so it is compared with its value just
        // before this table was made.
        const int unbound = engine::Templates::BindingErrors();
        const auto table = engine::Templates::Instantiate<GamePlayProfileHandler>(
            GamePlayProfileHandler::TemplateForTheGame(), nullptr);
        ASSERT_TRUE(table) << "online " << online;
        EXPECT_EQ(engine::Templates::BindingErrors(), unbound) << "online " << online;
        for (const char* part : {"AddFriend1", "FriendAdded3"}) {
            // Optional lets a part be absent: offline the lookup is expected to come back unbound.
            EXPECT_EQ(table->Find<engine::Group>(part, engine::Presence::Optional).IsBound(), online)
                << part << ", online " << online;
        }
        EXPECT_TRUE(table->Find<engine::Group>("SeatCard2").IsBound()) << "online " << online;
        // The controller was built on the transport, so it is destroyed first; the next round then
        // makes its own pair.
        engine::Scene::Destroy(table);
        engine::Scene::Destroy(controller);
        engine::Scene::Destroy(transport);
        Frames(1);
    }
}

}  // namespace
