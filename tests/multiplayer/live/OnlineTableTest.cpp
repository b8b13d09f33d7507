// Several devices at one online table over the real spades-server's relay: the messages and their keys,
// the order in which moves count, the master leaving, a lost connection, and a device that can't keep
// step.

#include <csignal>

#include <gmock/gmock.h>

#include "game/rules/PseudoRandom.h"
#include "multiplayer/live/OnlineTableDevice.h"

namespace spades::testing {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(OnlineTableTest, DevicesStartFromTheMastersDataAndAllCountTheMovesInTheRelaysOrder) {
    Device& master = AddDevice("master-device");
    Device& guest = AddDevice("guest-device");
    SeatTable();
    // One other person sits as the master's partner, computer players in the other two seats.
    EXPECT_EQ(guest.controller->OnlinePlayers[2].userId, "guest-device");
    EXPECT_EQ(guest.controller->GetLocalIndex(0), 2) << "the master sits opposite";

    // A device of the room that only listens, to see the frames as the relay carries them.
    const auto listening = ConnectAs("observer");
    auto& observer = *listening;
    ASSERT_TRUE(Pump([&] {
        observer.client.Service();
        return observer.client.IsConnected();
    }));
    observer.client.Subscribe(kRoom, 4);
    ASSERT_TRUE(Pump([&] {
        observer.client.Service();
        return observer.client.Subscribers(kRoom).has_value();
    }));
    SettleAll();

    PseudoRandom::SetSeed(112);
    AttachAndStart();
    ASSERT_TRUE(Pump([&] { return guest.table.loopsStarted == 1; }));
    EXPECT_EQ(master.table.loopsStarted, 1);

    // The master moves for the computer seat after it, then the guest for itself.
    BeginTurn(1);
    AwaitMoves();
    Send(master, "BID3.1");
    AwaitMoves();
    ASSERT_TRUE(Pump([&] { return EveryoneHasMoves(1); }));
    BeginTurn(2);
    Send(guest, "BID4.0");
    AwaitMoves();
    ASSERT_TRUE(Pump([&] { return EveryoneHasMoves(2); }));
    EXPECT_THAT(LastMoves(), ElementsAre("2:BID4.0", "2:BID4.0"));
    EXPECT_THAT(master.table.moves, ElementsAre("1:BID3.1", "2:BID4.0"));
    EXPECT_THAT(guest.table.moves, ElementsAre("3:BID3.1", "0:BID4.0"));

    SettleAll();
    ASSERT_TRUE(Pump([&] {
        observer.client.Service();
        return observer.listener.heard.size() >= 5;
    }));
    const std::string seed = std::to_string(PseudoRandom::Seed());
    EXPECT_THAT(
        std::vector(observer.listener.heard.begin() + 2, observer.listener.heard.end()),
        ElementsAre(
            R"(message 482913 master-device {"T":"G","W":"E","D":{"I":"1","S":112,"L":"-1","c":"-1","i":"-1","p":[]}})",
            R"(message 482913 master-device {"T":"G","W":"E","D":{"I":"2","S":112,"L":"-1","c":"1","i":"1","p":["BID3.1"]}})",
            R"(message 482913 guest-device {"T":"G","W":"E","D":{"I":"4","S":112,"L":"-1","c":"2","i":"2","p":["BID4.0"]}})"))
        << "seed now " << seed;
}

// A late move and the master's take-over can both go out for one turn: the one the relay carried first
// counts on every device, whatever its message id, the master's own included.
TEST_F(OnlineTableTest, TheFirstOfALateMoveAndATakeOverCountsOnEveryDevice) {
    const struct {
        const char* name;
        bool lateMoveFirst;
        const char* counted;
    } cases[] = {
        {"the late move reaches the relay first", true, "2:BID5.1"},
        {"the take-over reaches the relay first", false, "2:BID2.0"},
    };
    Device& master = AddDevice("master-device");
    Device& guest = AddDevice("guest-device");
    SeatTable();
    AttachAndStart();
    ASSERT_TRUE(Pump([&] { return guest.table.loopsStarted == 1; }));

    std::size_t turns = 0;
    for (const auto& c : cases) {
        BeginTurn(2);
        AwaitMoves();
        // Neither device hears the other's move before sending its own.
        Device& first = c.lateMoveFirst ? guest : master;
        Device& second = c.lateMoveFirst ? master : guest;
        second.transport->SetActive(false);
        Send(first, c.lateMoveFirst ? "BID5.1" : "BID2.0");
        Settle(first);
        Send(second, c.lateMoveFirst ? "BID2.0" : "BID5.1");
        second.transport->SetActive(true);
        AwaitMoves();
        ++turns;
        ASSERT_TRUE(Pump([&] { return EveryoneHasMoves(turns); })) << c.name;
        SettleAll();
        EXPECT_THAT(LastMoves(), Each(std::string(c.counted))) << c.name;
        EXPECT_EQ(master.table.moves.size(), turns) << c.name << ": a second move was applied";
        EXPECT_EQ(guest.table.moves.size(), turns) << c.name << ": a second move was applied";
    }
}

TEST_F(OnlineTableTest, ForgedReplayedAndMalformedMessagesChangeNothing) {
    Device& master = AddDevice("master-device");
    Device& guest = AddDevice("guest-device");
    Device& rogue = AddDevice("rogue-device");
    SeatTable();
    // The seat holds only the ace of spades; any other card is no lawful move.
    for (auto& device : devices) {
        device->table.lawful = [](int, const Move& move) {
            return !std::holds_alternative<CardMove>(move) || std::get<CardMove>(move).card == 61;
        };
    }
    int loads = 0;
    guest.transport->OnLoadSceneEvent.Add(*guest.screen, [&loads](const auto&) { ++loads; });
    AttachAndStart();
    ASSERT_TRUE(Pump([&] { return guest.table.loopsStarted == 1 && rogue.table.loopsStarted == 1; }));
    const auto roster = guest.controller->OnlinePlayers;
    const int guestSeat = master.controller->GetServerIndex(
        std::ranges::find(master.controller->OnlinePlayers, std::string("guest-device"),
                          &OnlinePlayerData::userId)
            ->localIndex);

    BeginTurn(guestSeat);
    AwaitMoves();
    const auto move = [&](std::string turn, std::string seat, nlohmann::ordered_json moves) {
        return nlohmann::ordered_json{{"I", "99"}, {"S", 5},    {"L", "0"},
                                      {"c", turn}, {"i", seat}, {"p", moves}};
    };
    const std::string seat = std::to_string(guestSeat);
    rogue.transport->SendGameData(move("1", seat, {"BID1.0"}));  // another seat's move
    rogue.transport->SendGameData(
        move("-1", "-1", nlohmann::ordered_json::array()));   // a start, not the master's
    rogue.transport->SendGameData({{"I", "1"}, {"c", "1"}});  // keys missing
    rogue.transport->SendOnlinePlayersProfiles(
        nlohmann::ordered_json::array({{{"I", "rogue-device"}, {"M", "1"}}}));
    rogue.transport->SendLoadSceneCommand({{"R", "elsewhere"}});
    rogue.transport->SendChatData({{"P", "0"}, {"I", "3"}, {"T", "0"}});  // a phrase for the master's seat
    Settle(rogue);
    Send(guest, "50");  // a card the seat doesn't hold
    Send(guest, "BID");
    Send(guest, "61");
    AwaitMoves();
    ASSERT_TRUE(Pump([&] { return EveryoneHasMoves(1); }));
    // A replay of the counted move, now that its turn is over.
    rogue.transport->SendGameData(move("1", seat, {"61"}));
    SettleAll();

    EXPECT_THAT(LastMoves(), Each(seat + ":61"));
    for (auto& device : devices) {
        EXPECT_EQ(device->table.moves.size(), 1u) << device->user;
        EXPECT_EQ(device->table.loopsStarted, 1) << device->user;
        EXPECT_THAT(device->table.phrases, IsEmpty()) << device->user;
    }
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(guest.transport->MasterUserId, "master-device");
    ASSERT_EQ(guest.controller->OnlinePlayers.size(), roster.size());
    for (std::size_t i = 0; i < roster.size(); ++i) {
        EXPECT_EQ(guest.controller->OnlinePlayers[i].userId, roster[i].userId) << "seat " << i;
    }
}

// The master leaves while its own seat is to move: the seated player whose id sorts first takes over,
// the others' waits end, and the new master moves for the silent seat.
TEST_F(OnlineTableTest, AMasterLeavingHandsTheTableToTheFirstSeatedPlayer) {
    Device& master = AddDevice("master-device");
    Device& alice = AddDevice("alice-device");
    Device& bruno = AddDevice("bruno-device");
    SeatTable();
    // In the room but not at the table, with the id that sorts first: no master for this game.
    Device& watcher = AddDevice("aaron-device");
    bool watching = false;
    watcher.transport->JoinNewRoomAndLeaveOlder(kRoom, [&watching](bool ok) { watching = ok; });
    ASSERT_TRUE(Pump([&] { return watching; }));
    AttachAndStart({&master, &alice, &bruno});
    ASSERT_TRUE(Pump([&] { return alice.table.loopsStarted == 1 && bruno.table.loopsStarted == 1; }));

    BeginTurn(0);
    AwaitMoves();
    const int aliceMark = alice.controller->Interruptions();
    const int brunoMark = bruno.controller->Interruptions();
    master.controller->DetachTable(master.table);
    master.transport->DisconnectImmediately();
    ASSERT_TRUE(Pump([&] { return alice.transport->MasterUserId == "alice-device"; }));
    ASSERT_TRUE(Pump([&] { return bruno.transport->MasterUserId == "alice-device"; }));
    EXPECT_GT(alice.controller->Interruptions(), aliceMark);
    EXPECT_GT(bruno.controller->Interruptions(), brunoMark);
    for (Device* device : {&alice, &bruno}) {
        const OnlinePlayerData* seat = device->controller->SeatEntry(device->controller->GetLocalIndex(0));
        ASSERT_NE(seat, nullptr);
        EXPECT_TRUE(seat->isBot) << device->user;
        EXPECT_FALSE(seat->isConnected) << device->user;
    }

    // The waits with no deadline end; the turn goes to the time-out, which the new master acts on.
    alice.screen->StartSequence(alice.controller->TimeOut());
    bruno.screen->StartSequence(bruno.controller->TimeOut());
    RunFor(MultiplayerDataController::kTakeOverSeconds + 1);
    EXPECT_EQ(alice.table.timeOutActions, 1);
    EXPECT_EQ(bruno.table.timeOutActions, 0);
    Send(alice, "BID3.2");
    AwaitMoves();
    ASSERT_TRUE(Pump([&] { return alice.table.moves.size() == 1 && bruno.table.moves.size() == 1; }));
    EXPECT_EQ(alice.controller->GetServerIndex(alice.table.moves[0][0] - '0'), 0);
    EXPECT_EQ(bruno.controller->GetServerIndex(bruno.table.moves[0][0] - '0'), 0);
    EXPECT_THAT(bruno.table.endings, IsEmpty());
}

TEST_F(OnlineTableTest, ADeviceThatLosesTheRelaySaysSoAndTheOthersGiveItsSeatToTheComputer) {
    Device& master = AddDevice("master-device");
    Device& guest = AddDevice("guest-device");
    SeatTable();
    AttachAndStart();
    ASSERT_TRUE(Pump([&] { return guest.table.loopsStarted == 1; }));
    const int mark = guest.controller->Interruptions();

    // The same device id connecting again, as after a network change, ends the old connection.
    const auto standIn = ConnectInPlaceOf(guest);
    ASSERT_TRUE(Pump([&] { return !guest.transport->IsConnected; }));

    EXPECT_THAT(guest.table.notices,
                ElementsAre("DISCONNECTED: You've been disconnected from other players."));
    EXPECT_FALSE(guest.controller->IsMultiplayer);
    EXPECT_GT(guest.controller->Interruptions(), mark);
    ASSERT_TRUE(Pump([&] { return master.controller->SeatEntry(2)->isBot; }));
    EXPECT_FALSE(master.controller->SeatEntry(2)->isConnected);
    EXPECT_THAT(master.table.notices, IsEmpty());
}

TEST_F(OnlineTableTest, WhenTheServerStopsEveryDeviceAtTheTableSaysSo) {
    AddDevice("master-device");
    Device& guest = AddDevice("guest-device");
    SeatTable();
    AttachAndStart();
    ASSERT_TRUE(Pump([&] { return guest.table.loopsStarted == 1; }));
    server->Stop(SIGKILL);
    for (auto& device : devices) {
        ASSERT_TRUE(Pump([&] { return !device->transport->IsConnected; })) << device->user;
        EXPECT_THAT(device->table.notices,
                    ElementsAre("DISCONNECTED: You've been disconnected from other players."))
            << device->user;
        EXPECT_FALSE(device->controller->IsMultiplayer) << device->user;
    }
}

// The master keeps the turns it made, also those nobody else heard, and hands them to a device that
// asks when its wait runs out.
TEST_F(OnlineTableTest, ADeviceThatMissedATurnHasItFromTheMaster) {
    Device& master = AddDevice("master-device");
    Device& guest = AddDevice("guest-device");
    SeatTable();
    AttachAndStart();
    ASSERT_TRUE(Pump([&] { return guest.table.loopsStarted == 1; }));

    guest.transport->UnSubscribeFromRoom(kRoom);
    ASSERT_TRUE(Pump([&] { return master.transport->GetPlayersCountInCurrentRoom() == 1; }));
    BeginTurn(1);
    AwaitMoves();
    Send(master, "BID2.1");
    EXPECT_THAT(master.table.moves, ElementsAre("1:BID2.1")) << "alone, the master records its move at once";
    bool back = false;
    guest.transport->JoinNewRoomAndLeaveOlder(kRoom, [&back](bool ok) { back = ok; });
    ASSERT_TRUE(Pump([&] { return back; }));

    guest.screen->StartSequence(guest.controller->TimeOut());
    ASSERT_TRUE(Pump([&] { return guest.table.moves.size() == 1; }));
    EXPECT_THAT(LastMoves(), Each(std::string("1:BID2.1")));
    EXPECT_EQ(guest.table.timeOutActions, 0);
    EXPECT_THAT(guest.table.endings, IsEmpty());
}

// A device that can't keep step leaves with the disconnected ending, and none waits for ever: one the
// roster doesn't seat never starts, and one whose turn never comes ends the game after the freeze wait.
TEST_F(OnlineTableTest, ADeviceThatCantKeepStepEndsItsGameAfterTheFreezeWait) {
    Device& master = AddDevice("master-device");
    Device& guest = AddDevice("guest-device");
    Device& latecomer = AddDevice("late-device");
    SeatTable({&master, &guest});
    bool joined = false;
    latecomer.transport->JoinNewRoomAndLeaveOlder(kRoom, [&joined](bool ok) { joined = ok; });
    ASSERT_TRUE(Pump([&] { return joined; }));
    latecomer.controller->IsMultiplayer = true;
    latecomer.table.freezeWait = 5;
    AttachAndStart();
    ASSERT_TRUE(Pump([&] { return guest.table.loopsStarted == 1; }));
    guest.table.freezeWait = 5;
    RunFor(6);
    EXPECT_EQ(latecomer.table.loopsStarted, 0);
    EXPECT_THAT(latecomer.table.endings, ElementsAre("lose You got disconnected."));

    // The master's own seat is to move and it never moves: its partner's device waits the take-over time
    // and the freeze wait, then ends the game as lost.
    BeginTurn(0);
    AwaitMoves();
    guest.screen->StartSequence(guest.controller->TimeOut());
    RunFor(MultiplayerDataController::kTakeOverSeconds + 4);
    EXPECT_THAT(guest.table.endings, IsEmpty()) << "ended before the freeze wait";
    RunFor(2);
    EXPECT_THAT(guest.table.endings, ElementsAre("lose Your team member got disconnected."));
    EXPECT_THAT(master.table.endings, IsEmpty());
}

}  // namespace
}  // namespace spades::testing
