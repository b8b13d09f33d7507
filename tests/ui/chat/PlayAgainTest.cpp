// The rematch screen over a finished online game, with a transport that only writes down what it would
// send: who has asked, the streak's markers, the start from the master, and the seats that left.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/loop/GameSimulation.h"
#include "game/table/GamePlayProfileHandler.h"
#include "multiplayer/FakeTransport.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/RecordingTable.h"
#include "ui/PopupUI.h"
#include "ui/chat/ChatScene.h"
#include "ui/chat/PlayAgainUI.h"

namespace {

using spades::OnlinePlayerData;
using spades::PlayAgainUI;
using Json = nlohmann::ordered_json;

// Sits at a table where this device is the master, its partner a person and the opponents computers.
class Rematch : public uitest::ChatScene {
protected:
    void SetUp() override {
        ChatScene::SetUp();
        transport = engine::Scene::Create<spades::testing::FakeTransport>(nullptr);
        transport->UserId = "master-device";
        transport->MasterUserId = "master-device";
        transport->RoomName = "482913";
        transport->members = {"master-device", "partner-device"};
        controller = engine::Scene::Create<spades::MultiplayerDataController>(nullptr, *transport);
        controller->IsMultiplayer = true;
        controller->OnlinePlayers = {Seat(0, "master-device", false), Seat(1, "B1", true),
                                     Seat(2, "partner-device", false), Seat(3, "B3", true)};
        controller->AttachTable(table);
        spades::GamePlayProfileHandler::Profiles.clear();
        for (const OnlinePlayerData& seat : controller->OnlinePlayers) {
            spades::GamePlayProfileHandler::Profiles.push_back(seat.profile);
        }
        spades::GameSimulation::WinStreak = 0;
        Frames(1);
    }

    void TearDown() override {
        controller->DetachTable(table);
        ChatScene::TearDown();
    }

    static OnlinePlayerData Seat(int seat, const std::string& user, bool isBot) {
        OnlinePlayerData entry{.localIndex = seat, .userId = user, .isBot = isBot};
        entry.profile.displayName = user;
        return entry;
    }

    // Asks for the rematch as the game-over offer's yes does.
    engine::Ref<PlayAgainUI> AskAndOpen() {
        controller->AskForPlayAgain();
        const auto screen = PlayAgainUI::ShowUI();
        Frames(1);
        return screen;
    }

    void PartnerAsks() {
        transport->HandleMessage("partner-device", Json{{"T", "G"}, {"W", "Y"}, {"D", Json::object()}});
        Frames(1);
    }

    std::string CardName(const PlayAgainUI& screen, int seat) const {
        return screen.Card(seat)->Find<engine::Text>("nameText").Value();
    }

    bool LoadCommandSent() const {
        for (const std::string& message : transport->sent) {
            if (message.find(R"("W":"L")") != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    engine::Ref<spades::testing::FakeTransport> transport;
    engine::Ref<spades::MultiplayerDataController> controller;
    spades::testing::RecordingTable table;
};

// The partner's card shows once the partner asks; then every device counts everyone, and the master alone
// sends the start a second later.
TEST_F(Rematch, TheMasterStartsTheNextGameOnceEveryPersonHasAsked) {
    const auto screen = AskAndOpen();
    EXPECT_EQ(CardName(*screen, 0), "master-device");
    EXPECT_EQ(CardName(*screen, 1), "B1") << "a computer seat shows at once";
    EXPECT_NE(CardName(*screen, 2), "partner-device") << "not before the partner asks";
    EXPECT_NE(screen->Status(), "Starting Game...");

    PartnerAsks();
    EXPECT_EQ(CardName(*screen, 2), "partner-device");
    EXPECT_EQ(screen->Status(), "Starting Game...");
    EXPECT_FALSE(LoadCommandSent());
    Seconds(1.1);
    EXPECT_TRUE(LoadCommandSent());
    EXPECT_FALSE(controller->OnlinePlayers[2].hasAskedForPlayAgain) << "the flags start afresh";

    transport->HandleMessage("master-device", Json{{"T", "G"}, {"W", "L"}, {"D", Json::object()}});
    Seconds(0.6);
    EXPECT_FALSE(PlayAgainUI::Instance()) << "the start closes the screen";
}

TEST_F(Rematch, ARequestThatCameBeforeTheGameEndedCountsWhenTheScreenOpens) {
    PartnerAsks();
    const auto screen = AskAndOpen();
    EXPECT_EQ(CardName(*screen, 2), "partner-device");
    EXPECT_EQ(screen->Status(), "Starting Game...");
}

// Two wins in a row for this device's team: its own seat shows both markers, the partner's only once
// the partner stays for another game.
TEST_F(Rematch, TheStreakShowsUnderThePlayersWhoStay) {
    spades::GameSimulation::WinStreak = 2;
    spades::GameSimulation::WinStreakUsORThem = true;
    const auto screen = AskAndOpen();
    EXPECT_TRUE(screen->StreakMarkerShown(0, 0) && screen->StreakMarkerShown(0, 1));
    EXPECT_FALSE(screen->StreakMarkerShown(2, 0));
    EXPECT_FALSE(screen->StreakMarkerShown(1, 0)) << "the other team holds no streak";
    PartnerAsks();
    EXPECT_TRUE(screen->StreakMarkerShown(2, 0) && screen->StreakMarkerShown(2, 1));
}

// A partner who leaves the room hands the seat to the computer, so the rematch goes on without them.
TEST_F(Rematch, APartnerWhoLeavesIsReplacedByTheComputerAndTheRestStart) {
    const auto screen = AskAndOpen();
    transport->OnPlayerJoinedOrLeft.Raise("partner-device", false);
    Frames(1);
    EXPECT_EQ(screen->Status(), "Starting Game...");
    EXPECT_FALSE(spades::PopupUI::Instance());
}

// A person taken over after a time-out still counts, and gone from the room ends the rematch.
TEST_F(Rematch, ATakenOverPersonWhoLeftEndsTheRematchWithThePlayersLeftPopup) {
    controller->OnlinePlayers[2].isBot = true;
    controller->OnlinePlayers[2].isTimedOut = true;
    controller->OnlinePlayers[2].isConnected = false;
    const auto screen = AskAndOpen();
    EXPECT_EQ(PopupTitle(), "PLAYERS LEFT");
    EXPECT_NE(screen->Status(), "Starting Game...");
    TapWhenStill(*spades::PopupUI::Instance(), "Yes");
    Seconds(1.2);
    EXPECT_FALSE(PlayAgainUI::Instance());
    EXPECT_TRUE(controller->OnlinePlayers.empty()) << "leaving leaves the online game";
    EXPECT_TRUE(spades::GamePlayProfileHandler::Profiles.empty());
}

}  // namespace
