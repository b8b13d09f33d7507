// Online games going wrong, each device a spades-driver of its own against the real spades-server on
// loopback: a player who stops answering, a player's or the master's process killed, and the server
// killed. After each, the devices still at the table agree on every hand, and each finds its way back
// to a working main menu.

#include <csignal>

#include "flows/faults/FaultTable.h"

namespace faults {
namespace {

TEST_F(OnlineFaultsFlow, ASilentSeatIsPlayedByTheComputerAndHandedBackWhenItsPlayerActsAgain) {
    ASSERT_NO_FATAL_FAILURE(MeetAtTable({"Ann", "Ben", "Cal"}));
    OnlinePlayer& ann = *players[0];
    OnlinePlayer& ben = *players[1];
    Seat& benSeat = SeatOfPlayer(ben);
    const int seat = SeatOf(Report(ann), ben.userId);
    ASSERT_GE(seat, 0);
    // Ben's game stands still at one of his turns after the first book, and the table goes on without him.
    ASSERT_TRUE(PlayUntil(
        [&] {
            const Json report = Report(ben);
            return MidTrick(report) && CurrentHand(report)["books"].size() >= 2 && report["to_move"] == seat;
        },
        kHandLimit));
    benSeat.stepped = false;
    int cards = CardsDown(Report(ann), seat) + 1;
    ASSERT_TRUE(PlayUntil([&] { return Report(ann)["seats"][seat]["timed_out"] == true; }, kHandLimit))
        << "the master did not take the silent seat over";
    ASSERT_TRUE(PlayUntil([&] { return CardsDown(Report(ann), seat) == cards; }, kHandLimit))
        << "the computer did not play for Ben";

    // Ben's game goes on and catches up with the table, and he plays for himself again: a card of his
    // that the master didn't take over, the seat his again.
    benSeat.stepped = true;
    bool handedBack = false;
    while (!handedBack && HandsScored(Report(ann)) == 0 && !HasFailure()) {
        ASSERT_TRUE(PlayUntil([&] { return CardsDown(Report(ann), seat) > cards; }, kHandLimit));
        cards = CardsDown(Report(ann), seat);
        const Json master = Report(ann);
        handedBack = master["seats"][seat]["timed_out"] == false && master["seats"][seat]["bot"] == false;
    }
    EXPECT_TRUE(handedBack) << "the master kept Ben's seat to the end of the hand";
    PlayOutHand(1, Live());
    for (OnlinePlayer* player : Live()) {
        BackToWorkingMainMenu(*player);
    }
}

TEST_F(OnlineFaultsFlow, APlayerWhoseGameIsKilledMidTrickLeavesItsSeatToTheComputer) {
    ASSERT_NO_FATAL_FAILURE(MeetAtTable({"Ann", "Ben", "Cal"}));
    OnlinePlayer& ann = *players[0];
    OnlinePlayer& cal = *players[2];
    const int seat = SeatOf(Report(ann), cal.userId);
    ASSERT_TRUE(
        PlayUntil([&] { return MidTrick(Report(ann)) && Report(ann)["to_move"] == seat; }, kHandLimit));
    Kill(cal);
    PlayOutHand(1, Live());
    for (OnlinePlayer* player : Live()) {
        const Json report = Report(*player);
        EXPECT_EQ(report["seats"][seat]["bot"], true) << player->name << ": " << report.dump();
        EXPECT_EQ(report["seats"][seat]["connected"], false) << player->name;
        EXPECT_EQ(report["online"], true) << player->name;
    }
    for (OnlinePlayer* player : Live()) {
        BackToWorkingMainMenu(*player);
    }
}

// The master's game is killed: the remaining player whose id sorts first becomes master and the others
// go on with it.
struct MasterKilled {
    const char* name;
    std::function<bool(const Json& masterReport)> when;  // none: in the lobby, before the start
    bool wholeHand;  // the others play the hand out, or else a book or two of it
};

class MasterKilledFlow : public OnlineFaultsFlow, public testing::WithParamInterface<MasterKilled> {};

TEST_P(MasterKilledFlow, TheOthersGoOnWithANewMasterAndAgree) {
    const MasterKilled& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(MeetInLobby({"Ann", "Ben", "Cal"}));
    OnlinePlayer& ann = *players[0];
    if (!c.when) {
        ann.game->Kill();
        ASSERT_NO_FATAL_FAILURE(StartFromLobby());
    } else {
        ASSERT_NO_FATAL_FAILURE(StartFromLobby());
        ASSERT_TRUE(PlayUntil([&] { return c.when(Report(ann)); }, 2 * kHandLimit)) << c.name;
        Kill(ann);
    }
    const std::vector<OnlinePlayer*> others = Live();
    ASSERT_EQ(others.size(), 2u);
    if (c.wholeHand) {
        PlayOutHand(HandsScored(Report(*others.front())) + 1, others);
    } else {
        PlayBooks(1, others);
    }
    const int masters = static_cast<int>(
        std::ranges::count_if(others, [](OnlinePlayer* p) { return Report(*p)["master"] == true; }));
    EXPECT_EQ(masters, 1) << c.name;
    for (OnlinePlayer* player : others) {
        EXPECT_EQ(Report(*player)["online"], true) << c.name << ": " << player->name;
        BackToWorkingMainMenu(*player);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MasterKilledFlow,
    testing::Values(
        MasterKilled{"InTheLobby", {}, false},
        // The first hand is played open, without bids: the bidding is the second hand's.
        MasterKilled{"MidBid", [](const Json& r) { return HandsScored(r) == 1 && MidBid(r); }, false},
        MasterKilled{"MidTrick", [](const Json& r) { return MidTrick(r) && r["to_move"] == 0; }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The server goes: every device says so and plays the game on against the computer, none waiting.
TEST_F(OnlineFaultsFlow, WhenTheServerIsKilledMidGameEveryDeviceSaysSoAndPlaysOnAlone) {
    ASSERT_NO_FATAL_FAILURE(MeetAtTable({"Ann", "Ben", "Cal"}));
    OnlinePlayer& ann = *players[0];
    ASSERT_TRUE(PlayUntil([&] { return MidTrick(Report(ann)); }, kHandLimit));
    std::vector<int> cards;
    for (OnlinePlayer* player : Live()) {
        cards.push_back(CardsDown(Report(*player)));
    }
    server->Stop(SIGKILL);
    // A book and more goes on at each table alone.
    constexpr int kGoesOn = 5;
    ASSERT_TRUE(PlayUntil(
        [&] {
            const auto live = Live();
            for (std::size_t i = 0; i < live.size(); ++i) {
                if (CardsDown(Report(*live[i])) < cards[i] + kGoesOn) {
                    return false;
                }
            }
            return true;
        },
        kHandLimit))
        << "a device waits for the others";
    for (const auto& seat : seats) {
        EXPECT_EQ(seat->game.Count("DISCONNECTED"), 1) << seat->player->name;
        EXPECT_EQ(Report(*seat->player)["online"], false) << seat->player->name;
    }
    for (OnlinePlayer* player : Live()) {
        BackToWorkingMainMenu(*player);
    }
}

}  // namespace
}  // namespace faults
