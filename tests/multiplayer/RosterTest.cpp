// The roster of four seats that the master builds, and how every other device numbers it.

#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "multiplayer/FakeTransport.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/RecordingTable.h"

namespace spades::testing {
namespace {

using Json = nlohmann::ordered_json;
using ::testing::ElementsAreArray;

// Exercises the controller that seats four players, over a fake transport. On the master, Arrive
// sets who is in the room and GenerateOnlinePlayerData builds the list; on other devices a roster
// message sent through HandleMessage does. The list stays in the master's order, while each
// entry's localIndex is the seat as this device sees it, with its own player at 0. Later tests
// attach a RecordingTable, after which the seats are fixed and phrases reach the screen.
class RosterTest : public ::testing::Test {
protected:
    RosterTest() {
        transport = engine::Scene::Create<FakeTransport>(nullptr);
        transport->UserId = "me";
        // The controller is given the transport at creation, so the transport has to exist first.
        controller = engine::Scene::Create<MultiplayerDataController>(nullptr, *transport);
        controller->IsMultiplayer = true;
    }
    ~RosterTest() override { engine::Scene::Clear(); }

    // Members who have sent their profiles, in the order they came into the room.
    void Arrive(std::vector<std::string> others) {
        // The member list starts over with each call, but PlayersData keeps the profiles of
        // earlier calls. Seating therefore has to follow who is in the room now, not whose profile
        // is known.
        transport->members = {"me"};
        for (const std::string& other : others) {
            transport->members.push_back(other);
            transport->PlayersData[other] = OnlinePlayerData{.userId = other};
        }
    }

    // Written in list order as id@localIndex, so a check covers the order of the list and the
    // numbering at once.
    std::vector<std::string> Seats() const {
        std::vector<std::string> seats;
        for (const OnlinePlayerData& entry : controller->OnlinePlayers) {
            seats.push_back(fmt::format("{}@{}", entry.userId, entry.localIndex));
        }
        return seats;
    }

    // Ids that begin with "B" are marked as the computer's. An empty master name matches no id,
    // which gives a roster without the mark.
    static Json Roster(std::initializer_list<const char*> ids, const char* master) {
        Json roster = Json::array();
        for (const char* id : ids) {
            Json entry = PeerProfile::ToShortDictionary(PlayerInfo{});
            entry["I"] = id;
            entry["B"] = std::string(id).starts_with("B");
            if (std::string(id) == master) {
                entry["M"] = "1";
            }
            roster.push_back(entry);
        }
        return roster;
    }

    engine::Ref<FakeTransport> transport;
    engine::Ref<MultiplayerDataController> controller;
};

TEST_F(RosterTest, TheLobbysMasterSeatsTheFirstOtherPersonAsItsPartner) {
    // Without a named partner the first person goes to seat 2, opposite the master, the second to
    // 1 and the third to 3. Seats left over get "B" and their number. Naming h3 as partner swaps
    // it with h1: h3 takes 2, h1 takes 3 and h2 stays at 1.
    const struct {
        std::vector<std::string> others;
        std::string partner;
        std::vector<std::string> seats;
    } cases[] = {
        {{}, "", {"me@0", "B1@1", "B2@2", "B3@3"}},
        {{"h1"}, "", {"me@0", "B1@1", "h1@2", "B3@3"}},
        {{"h1", "h2"}, "", {"me@0", "h2@1", "h1@2", "B3@3"}},
        {{"h1", "h2", "h3"}, "", {"me@0", "h2@1", "h1@2", "h3@3"}},
        {{"h1", "h2", "h3"}, "h3", {"me@0", "h2@1", "h3@2", "h1@3"}},
    };
    for (const auto& c : cases) {
        Arrive(c.others);
        controller->GenerateOnlinePlayerData(c.partner);
        EXPECT_THAT(Seats(), ElementsAreArray(c.seats)) << fmt::format("{} others", c.others.size());
    }
    // A member whose profile hasn't come yet is not seated.
    Arrive({"h1"});
    // Added to the room but not to PlayersData, as a member whose profile is still on its way.
    transport->members.push_back("silent");
    controller->GenerateOnlinePlayerData("");
    EXPECT_THAT(Seats(), ElementsAreArray({"me@0", "B1@1", "h1@2", "B3@3"}));
}

// The computer's seats show made-up players, drawn on the master, that the roster carries to every device.
TEST_F(RosterTest, TheComputersSeatsShowMadeUpPlayersFromUSA) {
    std::set<int> avatars;
    std::set<std::string> platforms;
    for (int draw = 0; draw < 40; ++draw) {
        // Emptied before each pass so that the made-up players are drawn anew and not carried over
        // from the last one.
        controller->BotPlayers.clear();
        Arrive({});
        controller->GenerateOnlinePlayerData("");
        for (int seat = 1; seat < MultiplayerDataController::kSeats; ++seat) {
            const PlayerInfo& guest = controller->OnlinePlayers[seat].profile;
            EXPECT_EQ(guest.displayName, "Player") << "draw " << draw << " seat " << seat;
            EXPECT_EQ(guest.location, "USA") << "draw " << draw << " seat " << seat;
            avatars.insert(guest.avatarIndex);
            platforms.insert(guest.platform);
        }
    }
    // Forty passes over seats 1 to 3 give 120 draws, enough that all drawing the same avatar or
    // platform by chance is out of the question.
    EXPECT_THAT(avatars, ::testing::Each(::testing::AllOf(::testing::Ge(0), ::testing::Lt(6))));
    EXPECT_GT(avatars.size(), 1U) << "the avatars are drawn, not fixed";
    EXPECT_THAT(platforms, ::testing::ContainerEq(std::set<std::string>{"Android", "iOS"}));
}

TEST_F(RosterTest, APrivateRoomSeatsItsSlotsOppositeAndBesideTheHost) {
    // The three slots fill seats 2, 1 and 3 in that order. The id "BOT" makes a computer's seat,
    // and an empty slot is filled like any free seat, here with B3.
    controller->GenerateOnlinePlayerData(
        std::array<RoomSlot, 3>{RoomSlot{"partner", {}}, RoomSlot{"BOT", {}}, RoomSlot{"", {}}});
    EXPECT_THAT(Seats(), ElementsAreArray({"me@0", "BOT@1", "partner@2", "B3@3"}));
    EXPECT_TRUE(controller->OnlinePlayers[1].isBot);
    EXPECT_FALSE(controller->OnlinePlayers[2].isBot);
}

TEST_F(RosterTest, EveryDeviceTurnsTheMastersSeatsUntilItsOwnPlayerSitsAtZero) {
    transport->members = {"M", "A", "me", "C"};
    // "me" stands at index 2 of the master's list, so each local seat is (index - 2 + 4) % 4: M
    // goes from 0 to 2, A from 1 to 3 and C from 3 to 1.
    transport->HandleMessage("M", {{"T", "G"}, {"W", "P"}, {"D", Roster({"M", "A", "me", "C"}, "M")}});
    EXPECT_THAT(Seats(), ElementsAreArray({"M@2", "A@3", "me@0", "C@1"}));
    EXPECT_EQ(transport->MasterUserId, "M");
    EXPECT_EQ(controller->GetMasterIndex(), 2);
    // The way back adds the 2 again: local 3 is (3 + 2) % 4 = 1 on the server. -1, no seat, must
    // pass through unchanged and not be turned into a real one.
    const struct {
        int local;
        int server;
    } seats[] = {{0, 2}, {1, 3}, {2, 0}, {3, 1}, {-1, -1}};
    for (const auto& seat : seats) {
        EXPECT_EQ(controller->GetServerIndex(seat.local), seat.server) << "local " << seat.local;
        EXPECT_EQ(controller->GetLocalIndex(seat.server), seat.local) << "server " << seat.server;
    }

    // A roster without the mark leaves the master as it was; one that doesn't seat this device is
    // numbered as it stands.
    transport->HandleMessage("M", {{"T", "G"}, {"W", "P"}, {"D", Roster({"M", "A", "B2", "C"}, "")}});
    EXPECT_EQ(transport->MasterUserId, "M");
    EXPECT_THAT(Seats(), ElementsAreArray({"M@0", "A@1", "B2@2", "C@3"}));
}

TEST_F(RosterTest, ThisDeviceMovesForItsOwnSeatAndTheMasterForEveryComputerPlayedOne) {
    Arrive({"h1"});
    controller->GenerateOnlinePlayerData("");  // me, B1, h1, B3
    // A seat that was taken over changes who sends for it: its own device no longer may, the
    // master now does. For blind bids it still counts as a person's, which is what sets it apart
    // from a seat that was the computer's from the start.
    const struct {
        const char* name;
        bool master;
        int seat;
        bool timedOut;
        bool sends;
        bool humanForBlind;
    } cases[] = {
        {"own seat", false, 0, false, true, true},
        {"own seat taken over", false, 0, true, false, true},
        {"a computer seat, not the master", false, 1, false, false, false},
        {"a computer seat, the master", true, 1, false, true, false},
        {"a person's seat, the master", true, 2, false, false, true},
        {"a person's seat taken over, the master", true, 2, true, true, true},
    };
    for (const auto& c : cases) {
        transport->MasterUserId = c.master ? "me" : "h1";
        // This is the live entry, not a copy, and the cases share one roster. The flags are
        // therefore put back at the end of each pass, with the former isBot remembered because
        // seat 1 is the computer's anyway.
        OnlinePlayerData& entry = *controller->SeatEntry(c.seat);
        const bool wasBot = entry.isBot;
        entry.isTimedOut = c.timedOut;
        entry.isBot = wasBot || c.timedOut;
        EXPECT_EQ(controller->CanSendCardOnServer(c.seat), c.sends) << c.name;
        EXPECT_EQ(controller->CountsAsHumanForBlind(c.seat), c.humanForBlind) << c.name;
        entry.isTimedOut = false;
        entry.isBot = wasBot;
    }
}

TEST_F(RosterTest, SomeRoomsShowALocationChosenByTheirName) {
    EXPECT_EQ(controller->GetRandomLocation(), -1) << "outside a room";
    std::set<int> shown;
    // A hundred room codes must between them show exactly -1 and 1 to 4: some rooms show no
    // location, and 0 never comes up.
    for (int code = 111111; code < 111211; ++code) {
        transport->RoomName = std::to_string(code);
        shown.insert(controller->GetRandomLocation());
    }
    EXPECT_EQ(shown, (std::set<int>{-1, 1, 2, 3, 4}));
    controller->IsMultiplayer = false;
    EXPECT_EQ(controller->GetRandomLocation(), -1) << "alone";
}

TEST_F(RosterTest, OnceTheGameRunsARosterSentAgainChangesNoSeatAndNoFlag) {
    transport->members = {"M", "A", "me", "C"};
    const Json roster = Roster({"M", "A", "me", "C"}, "M");
    transport->HandleMessage("M", {{"T", "G"}, {"W", "P"}, {"D", roster}});
    RecordingTable table;
    // Attaching a table is what makes the game count as running; before it, a roster may still set
    // the seats.
    controller->AttachTable(table);
    // A is at index 1 of the master's list, so it is local seat 3 here: (1 - 2 + 4) % 4.
    transport->OnPlayerJoinedOrLeft.Raise("A", false);
    ASSERT_TRUE(controller->SeatEntry(3)->isBot) << "a device that left hands its seat to the computer";

    Json renamed = roster;
    // The roster sent again still says that A is no computer. The new name must be taken over, but
    // that flag must not undo the takeover.
    renamed[1]["N"] = "Ann";
    transport->HandleMessage("M", {{"T", "G"}, {"W", "P"}, {"D", renamed}});
    EXPECT_TRUE(controller->SeatEntry(3)->isBot);
    EXPECT_FALSE(controller->SeatEntry(3)->isConnected);
    EXPECT_EQ(controller->SeatEntry(3)->profile.displayName, "Ann");

    // Taken at its word this would put "me" at index 0 and M at 2 of the master's list. The
    // expected seats are those of the first roster.
    transport->HandleMessage("M", {{"T", "G"}, {"W", "P"}, {"D", Roster({"me", "A", "M", "C"}, "M")}});
    EXPECT_THAT(Seats(), ElementsAreArray({"M@2", "A@3", "me@0", "C@1"})) << "a reseating roster mid-game";
    // The table lives on this test's stack, so it has to be detached before it goes out of scope.
    controller->DetachTable(table);
}

TEST_F(RosterTest, APhraseShowsAtItsSendersSeatAndOnlyItsSenderMayNameThatSeat) {
    transport->members = {"M", "A", "me", "C"};
    transport->HandleMessage("M", {{"T", "G"}, {"W", "P"}, {"D", Roster({"M", "A", "me", "C"}, "M")}});
    RecordingTable table;
    controller->AttachTable(table);
    // Seat and phrase id travel as text, and the seat is the server's number, not the local one.
    const auto phrase = [](const char* seat, const char* id) {
        return Json{{"T", "G"}, {"W", "X"}, {"D", {{"P", seat}, {"I", id}, {"T", "0"}}}};
    };
    transport->HandleMessage("A", phrase("1", "7"));   // A is server seat 1, seat 3 here
    transport->HandleMessage("C", phrase("1", "8"));   // C names A's seat
    transport->HandleMessage("C", phrase("9", "8"));   // no such seat
    transport->HandleMessage("me", phrase("2", "5"));  // the echo of this device's own
    // The seat is the sender's own, but the id isn't a number, so this is dropped too.
    transport->HandleMessage("M", phrase("0", "x"));
    EXPECT_THAT(table.phrases, ElementsAreArray({"3:7"}));

    // Local seat 0 goes out as server seat 2, the place of "me" in the master's list.
    controller->SentChatEmoticon(0, 4, false);
    EXPECT_THAT(transport->sent,
                ElementsAreArray({R"(room {"T":"G","W":"X","D":{"P":"2","I":"4","T":"0"}})"}));
    controller->DetachTable(table);
}

TEST_F(RosterTest, AMalformedRosterLeavesTheSeatsAsTheyWere) {
    transport->members = {"M", "me"};
    // A good roster comes first, so that there are seats for the malformed ones to spoil.
    transport->HandleMessage("M", {{"T", "G"}, {"W", "P"}, {"D", Roster({"M", "B1", "me", "B3"}, "M")}});
    const auto before = Seats();
    Json broken = Roster({"M", "B1", "me", "B3"}, "M");
    broken[1].erase("N");
    Json tooMany = Roster({"M", "B1", "me", "B3", "B4"}, "M");
    // The three are bad in different ways: an entry without a name, five entries for four seats,
    // and an object in place of the list. None may be applied in part.
    for (const Json& roster : {broken, tooMany, Json::object()}) {
        transport->HandleMessage("M", {{"T", "G"}, {"W", "P"}, {"D", roster}});
        EXPECT_THAT(Seats(), ElementsAreArray(before)) << roster.dump();
    }
}

}  // namespace
}  // namespace spades::testing
