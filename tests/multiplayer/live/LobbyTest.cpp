// Lobbies, rooms and the start command over the real spades-server's relay.

#include <gmock/gmock.h>

#include "multiplayer/live/OnlineTableDevice.h"

namespace spades::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(OnlineTableTest, LobbiesFillInTurnAndTheirFirstDeviceIsTheirMaster) {
    const std::string type = MultiplayerDataController::GetDefaultRoomType();
    std::vector<std::string> joined;
    for (const char* user : {"d1", "d2", "d3", "d4", "d5"}) {
        Device& device = AddDevice(user);
        device.transport->OnRandomRoomJoined.Add(
            *device.screen, [&joined, user](const std::string& room, int counter) {
                joined.push_back(fmt::format("{} {} {}", user, room, counter));
            });
        device.transport->JoinRandomOrCreate(type, 1);
        ASSERT_TRUE(Pump([&] { return joined.size() == devices.size(); })) << user;
        Settle(device);
    }
    EXPECT_THAT(joined,
                ElementsAre("d1 RandomMatchMaking_1_000111111200 1", "d2 RandomMatchMaking_1_000111111200 1",
                            "d3 RandomMatchMaking_1_000111111200 1", "d4 RandomMatchMaking_1_000111111200 1",
                            "d5 RandomMatchMaking_2_000111111200 2"));
    Device& first = *devices[0];
    Device& second = *devices[1];
    Device& fifth = *devices[4];
    EXPECT_TRUE(first.transport->IsMaster());
    EXPECT_FALSE(second.transport->IsMaster());
    EXPECT_TRUE(fifth.transport->IsMaster());
    EXPECT_TRUE(first.transport->EndSearchIfAllConnected());
    EXPECT_FALSE(fifth.transport->EndSearchIfAllConnected());

    // The full lobby's master learns everyone's profile, seats them and sends them to one game room.
    first.transport->AskMissingProfiles();
    ASSERT_TRUE(Pump([&] { return first.transport->PlayersData.size() == 3; }));
    first.controller->SendOnlinePlayerData("");
    std::vector<std::string> rooms;
    for (int i = 0; i < 4; ++i) {
        Device& device = *devices[i];
        ASSERT_TRUE(Pump([&] { return device.controller->OnlinePlayers.size() == 4; })) << device.user;
        device.transport->OnLoadSceneEvent.Add(*device.screen, [&rooms](const nlohmann::ordered_json& data) {
            rooms.push_back(data.value("R", ""));
        });
    }
    EXPECT_EQ(second.transport->MasterUserId, "d1");
    EXPECT_FALSE(first.transport->DisconnectIfSinglePlayerOrSendSceneLoadCommand());
    ASSERT_TRUE(Pump([&] { return rooms.size() == 4; }));
    EXPECT_EQ(rooms[0].size(), 36u);
    EXPECT_THAT(rooms, ::testing::Each(rooms[0])) << "the master hears its own start command too";

    // Alone, the master plays offline: nothing goes out, and the transport comes back without a room.
    std::vector<std::string> heardAlone;
    fifth.transport->OnLoadSceneEvent.Add(
        *fifth.screen, [&heardAlone](const auto& data) { heardAlone.push_back(data.dump()); });
    EXPECT_TRUE(fifth.transport->DisconnectIfSinglePlayerOrSendSceneLoadCommand());
    EXPECT_EQ(fifth.transport->RoomName, "");
    EXPECT_FALSE(fifth.transport->IsMaster());
    ASSERT_TRUE(Pump([&] {
        return fifth.transport->IsConnected && fifth.transport->GetPlayersCountInCurrentRoom() == 0;
    }));
    RunFor(1);
    EXPECT_THAT(heardAlone, IsEmpty());
}

TEST_F(OnlineTableTest, ARoomCodeLetsAFriendInAndACodeOfNoRoomDoesNot) {
    Device& host = AddDevice("host-device");
    Device& friendly = AddDevice("friend-device");
    Device& lost = AddDevice("lost-device");
    bool open = false;
    host.transport->JoinNewRoomAndLeaveOlder("654321", [&open](bool ok) { open = ok; });
    ASSERT_TRUE(Pump([&] { return open; }));
    host.transport->MasterUserId = host.transport->UserId;

    std::optional<bool> joined;
    std::optional<bool> nowhere;
    friendly.transport->RejoinRoom("EU", "654321", [&joined](bool withOthers) { joined = withOthers; });
    lost.transport->RejoinRoom("EU", "777777", [&nowhere](bool withOthers) { nowhere = withOthers; });
    ASSERT_TRUE(Pump([&] { return joined && nowhere; }));
    EXPECT_TRUE(*joined);
    EXPECT_FALSE(*nowhere);
    EXPECT_EQ(friendly.transport->PlayersInRoom(),
              (std::vector<std::string>{"host-device", "friend-device"}));
    EXPECT_EQ(host.transport->GetPlayersCountInCurrentRoom(), 2);
}

TEST_F(OnlineTableTest, OfTwoRoomsAskedForBeforeTheConnectionOnlyTheSecondIsJoined) {
    Device& device = AddIdleDevice("slow-device");
    std::vector<std::string> answers;
    device.transport->JoinNewRoomAndLeaveOlder(
        "111111", [&answers](bool ok) { answers.push_back(fmt::format("first {}", ok)); });
    device.transport->JoinNewRoomAndLeaveOlder(
        "222222", [&answers](bool ok) { answers.push_back(fmt::format("second {}", ok)); });
    ASSERT_TRUE(Pump([&] { return !answers.empty(); }));
    RunFor(1);
    EXPECT_THAT(answers, ElementsAre("second true"));
    EXPECT_EQ(device.transport->RoomName, "222222");
    EXPECT_EQ(device.transport->GetPlayersCountInCurrentRoom(), 1);
}

// The partnership decides a blind bid together: its answer counts from either of its devices, and
// nothing else from the partner's device does.
TEST_F(OnlineTableTest, ABlindAnswerCountsFromEitherSeatOfThePartnership) {
    Device& master = AddDevice("master-device");
    Device& partner = AddDevice("partner-device");
    SeatTable();
    AttachAndStart();
    ASSERT_TRUE(Pump([&] { return partner.table.loopsStarted == 1; }));

    BeginTurn(0);
    AwaitMoves();
    Send(partner, "BLIND_6");
    AwaitMoves();
    ASSERT_TRUE(Pump([&] { return EveryoneHasMoves(1); }));
    EXPECT_THAT(LastMoves(), ::testing::Each(std::string("0:BLIND_6")));

    BeginTurn(0);
    AwaitMoves();
    Send(partner, "BID4.0");
    Settle(partner);
    Send(master, "BID3.0");
    AwaitMoves();
    ASSERT_TRUE(Pump([&] { return EveryoneHasMoves(2); }));
    EXPECT_THAT(LastMoves(), ::testing::Each(std::string("0:BID3.0")));
}

// A master that leaves before its game starts is replaced, and the new master sends the start.
TEST_F(OnlineTableTest, AMasterThatLeavesBeforeTheStartIsReplacedByOneThatStarts) {
    Device& master = AddDevice("master-device");
    Device& alice = AddDevice("alice-device");
    Device& bruno = AddDevice("bruno-device");
    SeatTable();
    AttachAndStart({&bruno, &alice});
    RunFor(1);
    EXPECT_EQ(alice.table.loopsStarted + bruno.table.loopsStarted, 0) << "started without the master's data";
    master.transport->DisconnectImmediately();
    ASSERT_TRUE(Pump([&] { return alice.table.loopsStarted == 1 && bruno.table.loopsStarted == 1; }));
    EXPECT_THAT(bruno.table.endings, IsEmpty());
}

}  // namespace
}  // namespace spades::testing
