// A hostile peer in the room of a running online game, the devices spades-drivers of their own against
// the real spades-server: forged, replayed and malformed messages of every code change nothing.

#include "flows/faults/FaultTable.h"
#include "flows/faults/HostilePeer.h"

namespace faults {
namespace {

// The lobby that random matchmaking fills first, with the rules every random game has.
constexpr auto kFirstLobby = "RandomMatchMaking_1_000111111200";

// Everything a look shows but the turn's countdown, which runs on.
std::vector<std::string> Shown(const OnlinePlayer& player) {
    std::vector<std::string> shown;
    const Json look = player.Look();
    if (!look.contains("objects")) {
        return shown;
    }
    for (const Json& object : look["objects"]) {
        const std::string path = object["path"];
        if (path.find("TurnTimer") == std::string::npos) {
            shown.push_back(path + "=" + object.value("text", ""));
        }
    }
    return shown;
}

TEST_F(OnlineFaultsFlow, AHostilePeerInTheRoomChangesNothingWithForgedReplayedOrMalformedMessages) {
    ASSERT_NO_FATAL_FAILURE(MeetInLobby({"Ann", "Ben"}));
    OnlinePlayer& ann = *players[0];
    OnlinePlayer& ben = *players[1];
    HostilePeer peer(*server);
    ASSERT_TRUE(peer.Join(kFirstLobby));
    RunAll(1);
    ASSERT_NO_FATAL_FAILURE(StartFromLobby());
    ASSERT_TRUE(peer.Pump([&] { return !peer.RoomOfStart().empty(); }));
    const std::string room = peer.RoomOfStart();
    ASSERT_TRUE(peer.Join(room));
    Seat& benSeat = SeatOfPlayer(ben);
    const int seat = SeatOf(Report(ann), ben.userId);
    ASSERT_TRUE(PlayToCardTurn(seat, {&ann, &ben}));
    benSeat.stepped = false;
    RunAll(0.5);
    const Json annBefore = Report(ann);
    const Json benBefore = Report(ben);
    const auto annShown = Shown(ann);
    const auto benShown = Shown(ben);

    // While Ben thinks, the peer sends every code in every shape, the moves it heard again, and moves for
    // Ben's seat with each card he holds.
    ASSERT_TRUE(peer.Settle());
    const std::vector<std::string> users{ann.userId, ben.userId};
    for (const char* code : {"D", "I", "C", "P", "L", "E", "F", "X", "S", "O", "H", "J", "T", "Y", "B"}) {
        for (const char* type : {"Q", "R", "G"}) {
            for (const Json& payload : MalformedPayloads()) {
                peer.SendEveryWay(room, {{"T", type}, {"W", code}, {"D", payload}}, users);
            }
        }
    }
    const int turn = CardsDown(annBefore) + 1;  // the first hand has no bids
    for (const Json& forged :
         ForgedEnvelopes(seat, turn, CurrentHand(annBefore)["dealer"], benSeat.table->Look().Hand(), room)) {
        peer.SendEveryWay(room, forged, users);
    }
    for (const HostilePeer::Heard& heard : std::vector(peer.Heards())) {
        peer.SendEveryWay(room, heard.message, users);
        if (heard.message.value("W", "") == "E") {
            peer.SendEveryWay(room, {{"T", "R"}, {"W", "E"}, {"D", heard.message["D"]}}, users);
        }
    }
    ASSERT_TRUE(peer.Settle());
    ann.Send("advance 2");
    ben.Send("advance 2");
    EXPECT_FALSE(peer.Disconnected()) << "the relay dropped the peer";

    EXPECT_EQ(Report(ann), annBefore);
    EXPECT_EQ(Report(ben), benBefore);
    EXPECT_EQ(Shown(ann), annShown);
    EXPECT_EQ(Shown(ben), benShown);

    // Ben plays on, and the table goes on as if the peer weren't there.
    benSeat.stepped = true;
    PlayBooks(2, Live());
    for (OnlinePlayer* player : Live()) {
        EXPECT_EQ(Report(*player)["seats"], annBefore["seats"]) << player->name;
        BackToWorkingMainMenu(*player);
    }
}

}  // namespace
}  // namespace faults
