// Lobbies, rooms and the start command over the real spades-server's relay.

#include <gmock/gmock.h>

#include "game/rules/PseudoRandom.h"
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
    SettleAll();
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
    EXPECT_TRUE(Pump([&] { return host.transport->GetPlayersCountInCurrentRoom() == 2; }));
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

// A watched friend shows as online once connected, and as offline when its connection ends.
TEST_F(OnlineTableTest, AWatchedFriendsPresenceFollowsItsConnection) {
    Device& watcher = AddDevice("watcher-device");
    std::vector<std::string> seen;
    watcher.transport->OnUserStatusEvent.Add(*watcher.screen, [&seen](const std::string& user, int status) {
        seen.push_back(fmt::format("{} {}", user, status));
    });
    watcher.transport->AddFriends({"friend-device"});
    Settle(watcher);
    Device& friendly = AddDevice("friend-device");
    ASSERT_TRUE(Pump([&] { return seen.size() == 2; }));
    friendly.transport->DisconnectImmediately();
    ASSERT_TRUE(Pump([&] { return seen.size() == 3; }));
    EXPECT_THAT(seen, ElementsAre("friend-device 0", "friend-device 2", "friend-device 0"));
    EXPECT_EQ(watcher.transport->Friends.at("friend-device"), MultiplayerHandler::kStatusOffline);
}

// After a sign-in change the game connects again: the same device speaks under the same id, and the
// presence it had heard is forgotten with the friends it watched.
TEST_F(OnlineTableTest, AForcedReconnectKeepsTheIdAndForgetsWhatItWatched) {
    Device& device = AddDevice("steady-device");
    AddDevice("friend-device");
    device.transport->AddFriends({"friend-device"});
    ASSERT_TRUE(Pump([&] { return device.transport->Friends.contains("friend-device"); }));
    int connections = 0;
    device.transport->OnConnectedEvent.Add(*device.screen, [&connections] { ++connections; });

    device.controller->ConnectToServer(true);
    ASSERT_TRUE(Pump([&] { return connections == 1; }));
    EXPECT_EQ(device.transport->UserId, "steady-device");
    EXPECT_TRUE(device.transport->Friends.empty());
    EXPECT_TRUE(device.transport->UserFriendIds.empty());
    EXPECT_TRUE(device.transport->IsConnected);
    device.controller->ConnectToServer(false);
    RunFor(1);
    EXPECT_EQ(connections, 1) << "a connected transport connected again unasked";
}

// Matchmaking drops the connection at once when the app pauses; the next search connects again.
TEST_F(OnlineTableTest, AfterTheConnectionIsDroppedAtOnceTheNextSearchConnectsAgain) {
    Device& device = AddDevice("paused-device");
    device.transport->DisconnectImmediately();
    EXPECT_FALSE(device.transport->IsConnected);
    int joined = 0;
    device.transport->OnRandomRoomJoined.Add(*device.screen,
                                             [&joined](const std::string&, int) { ++joined; });
    device.transport->JoinRandomOrCreate(MultiplayerDataController::GetDefaultRoomType(), 1);
    ASSERT_TRUE(Pump([&] { return joined == 1; }));
    EXPECT_TRUE(device.transport->IsConnected);
    EXPECT_TRUE(device.transport->IsMaster());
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

// An answer that the partner's device sent before this device's blind turn came is the partnership's
// own: this device's seat is not taken over by it.
TEST_F(OnlineTableTest, APartnersEarlyBlindAnswerLeavesTheSeatWithItsPlayer) {
    Device& master = AddDevice("master-device");
    AddDevice("one-device");
    Device& two = AddDevice("two-device");
    Device& three = AddDevice("three-device");
    SeatTable();  // master, two, one, three: two and three are partners
    AttachAndStart();
    ASSERT_TRUE(Pump([&] { return EveryoneStarted(); }));

    for (auto& device : devices) {
        if (device.get() != &two) {
            device->table.playerIndex = device->controller->GetLocalIndex(1);
            device->controller->EnableTurn();
        }
    }
    Send(three, "BLIND_7");
    AwaitMoves();
    Settle(three);
    SettleAll();
    two.table.playerIndex = 0;
    two.controller->EnableTurn();
    two.controller->AskForDiscard();
    ASSERT_TRUE(Pump([&] { return EveryoneHasMoves(1); }));
    EXPECT_THAT(LastMoves(), ::testing::Each(std::string("1:BLIND_7")));
    EXPECT_FALSE(two.controller->SeatEntry(0)->isTimedOut);
    EXPECT_FALSE(two.controller->SeatEntry(0)->isBot);
    EXPECT_EQ(master.controller->OnlinePlayers[1].userId, "two-device");
}

// Only a blind answer is the partnership's own: a master that moves for its partner's seat, before that
// seat's device has reached the turn, has taken the seat over there too, until the seat's next turn.
TEST_F(OnlineTableTest, AMastersMoveForItsPartnersSeatIsATakeOverThere) {
    Device& master = AddDevice("master-device");
    Device& partner = AddDevice("partner-device");
    SeatTable();  // master, computer, partner, computer
    AttachAndStart();
    ASSERT_TRUE(Pump([&] { return EveryoneStarted(); }));

    master.table.playerIndex = 2;
    master.controller->EnableTurn();
    Send(master, "BID3.0");
    master.controller->AskForDiscard();
    Settle(master);
    Settle(partner);
    partner.table.playerIndex = 0;
    partner.controller->EnableTurn();
    EXPECT_TRUE(partner.controller->SeatEntry(0)->isTimedOut);
    EXPECT_TRUE(partner.controller->SeatEntry(0)->isBot);
    EXPECT_FALSE(partner.controller->CheckIfCanPlayCard()) << "no card of its own goes out over the master's";
    EXPECT_TRUE(master.controller->CheckIfCanPlayCard());
    partner.controller->AskForDiscard();
    ASSERT_TRUE(Pump([&] { return EveryoneHasMoves(1); }));
    EXPECT_THAT(LastMoves(), ::testing::Each(std::string("2:BID3.0")));

    BeginTurn(2);
    EXPECT_FALSE(partner.controller->SeatEntry(0)->isTimedOut) << "the seat is its player's again";
    EXPECT_FALSE(partner.controller->SeatEntry(0)->isBot);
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

// A master that leaves once its start message has gone out leaves a game that all play from that start,
// the new master included.
TEST_F(OnlineTableTest, ANewMasterPlaysFromTheStartThatTheOldOneSent) {
    Device& master = AddDevice("master-device");
    Device& alice = AddDevice("alice-device");
    Device& bruno = AddDevice("bruno-device");
    SeatTable();
    PseudoRandom::SetSeed(5);
    AttachAndStart({&master});
    ASSERT_TRUE(Pump([&] {
        return alice.controller->CountedTurns().contains(-1) && bruno.controller->CountedTurns().contains(-1);
    }));
    master.transport->DisconnectImmediately();
    ASSERT_TRUE(Pump([&] { return alice.transport->IsMaster(); }));

    int startsAgain = 0;
    bruno.transport->OnGameDataEvent.Add(*bruno.screen, [&startsAgain](const auto&, bool, const auto& data) {
        startsAgain += data.value("c", "") == "-1" ? 1 : 0;
    });
    PseudoRandom::SetSeed(9);
    AttachAndStart({&alice, &bruno});
    ASSERT_TRUE(Pump([&] { return alice.table.loopsStarted == 1 && bruno.table.loopsStarted == 1; }));
    SettleAll();
    EXPECT_EQ(PseudoRandom::Seed(), 5) << "a device dealt from a seed of its own";
    EXPECT_EQ(startsAgain, 0) << "the new master sent a start of its own";
}

}  // namespace
}  // namespace spades::testing
