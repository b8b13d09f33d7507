// Two edges of the online table's rules, each device a spades-driver of its own against the real
// spades-server: both partnerships far behind, and a seat's late move crossing the master's take-over.

#include <csignal>

#include "flows/faults/FaultTable.h"

namespace faults {
namespace {

constexpr int kTrumps = 48;
constexpr int kSuitBits = 0xF0;

// Both partnerships far behind: the game goes on, as only the target ends it, and the partnership of the
// master's seat, tested first, goes blind.
TEST_F(OnlineFaultsFlow, WithBothPartnershipsFarBehindTheGameGoesOnAndTheMastersGoesBlind) {
    ASSERT_NO_FATAL_FAILURE(MeetAtTable({"Ann", "Ben", "Cal"}));
    for (const auto& seat : seats) {
        seat->style.blind = "Blind6";
    }
    OnlinePlayer& ann = *players[0];
    ASSERT_TRUE(PlayUntil([&] { return MidTrick(Report(ann)); }, kHandLimit));
    // Far enough down that the open first hand, whatever it brings, leaves both at -100 or lower.
    for (OnlinePlayer* player : Live()) {
        player->Send("scores -300 -400");
        EXPECT_EQ(Report(*player)["scores"], Json({-300, -400})) << player->name;
    }
    PlayOutHand(1, Live());
    ASSERT_TRUE(PlayUntil(
        [&] {
            return std::ranges::all_of(Live(), [](OnlinePlayer* p) {
                const Json report = Report(*p);
                return report["hands"].size() == 2 && CurrentHand(report)["bids"].size() == 4;
            });
        },
        kHandLimit))
        << "the second hand's bidding did not end";
    PlayBooks(0, Live());
    const Json report = Report(ann);
    const Json& second = report["hands"][1];
    std::vector<std::string> blind;
    for (const Json& bid : second["bids"]) {
        if (bid.get<std::string>().ends_with("B")) {
            blind.push_back(bid.get<std::string>().substr(0, 1));
        }
    }
    EXPECT_EQ(blind, (std::vector<std::string>{"0", "2"})) << second.dump();
    for (OnlinePlayer* player : Live()) {
        EXPECT_EQ(Report(*player)["over"], false) << player->name;
        EXPECT_LE(Report(*player)["scores"][0].get<int>(), 0) << player->name;
        BackToWorkingMainMenu(*player);
    }
}

// The seat's own late move and the master's take-over both go out before either device hears the other:
// the relay is held still meanwhile, and the one it carries first, as it reads what the two sent, counts
// on both devices.
struct Crossing {
    const char* name;
    bool lateMoveSentFirst;
};

class CrossingFlow : public OnlineFaultsFlow, public testing::WithParamInterface<Crossing> {};

TEST_P(CrossingFlow, TheFirstOfALateMoveAndATakeOverCountsOnEveryDevice) {
    const Crossing& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(MeetAtTable({"Ann", "Ben"}));
    OnlinePlayer& ann = *players[0];
    OnlinePlayer& ben = *players[1];
    Seat& benSeat = SeatOfPlayer(ben);
    const int seat = SeatOf(Report(ann), ben.userId);
    ASSERT_TRUE(PlayToCardTurn(seat, {&ann, &ben}));
    const int cards = CardsDown(Report(ann), seat);
    // The first hand has no bids: a turn is a card.
    const int turn = CardsDown(Report(ann)) + 1;
    // The master waits out the turn and decides to take the seat over, while Ben thinks; the computer's
    // card goes out a moment after.
    constexpr double kPoll = 0.25;
    constexpr double kPastTakeOver = 3;
    constexpr double kLongestWait = 60;
    for (double t = 0; t < kLongestWait && Report(ann)["seats"][seat]["timed_out"] != true; t += kPoll) {
        ann.Send(fmt::format("advance {}", kPoll));
    }
    ASSERT_EQ(Report(ann)["seats"][seat]["timed_out"], true) << "the master did not take the seat over";
    server->Signal(SIGSTOP);
    const auto late = [&] {
        // Ben's highest card of the suit led, which the computer would seldom choose for him.
        const flows::Screen screen = benSeat.table->Look();
        const auto suit = [](int card) { return card >= kTrumps ? kTrumps : card & kSuitBits; };
        std::vector<int> hand = screen.Hand();
        ASSERT_FALSE(hand.empty() || screen.Book().empty());
        std::vector<int> follow;
        std::ranges::copy_if(hand, std::back_inserter(follow),
                             [&](int card) { return suit(card) == suit(screen.Book().front()); });
        const int card = std::ranges::max(follow.empty() ? hand : follow);
        ben.Send(fmt::format("tap card:{}", card));
        ASSERT_TRUE(benSeat.table->Look().Has("playButton"));
        benSeat.table->PlayCard(benSeat.table->Look(), card, flows::TablePlayer::PlayBy::Button);
    };
    const auto takeOver = [&] { ann.Send(fmt::format("advance {}", kPastTakeOver)); };
    if (c.lateMoveSentFirst) {
        late();
        takeOver();
    } else {
        takeOver();
        late();
    }
    server->Signal(SIGCONT);
    ASSERT_TRUE(PlayUntil(
        [&] { return CardsDown(Report(ann), seat) > cards && CardsDown(Report(ben), seat) > cards; },
        kHandLimit));
    const auto lastOfSeat = [&](const OnlinePlayer& p) {
        std::string last;
        const Json report = Report(p);
        for (const Json& book : CurrentHand(report)["books"]) {
            for (const Json& play : book) {
                if (play.get<std::string>().starts_with(std::to_string(seat) + ":")) {
                    last = play;
                }
            }
        }
        return last;
    };
    EXPECT_EQ(lastOfSeat(ben), lastOfSeat(ann)) << c.name;
    EXPECT_EQ(CardsDown(Report(ann), seat), cards + 1) << c.name;
    EXPECT_EQ(CardsDown(Report(ben), seat), cards + 1) << c.name;
    // Both moves went out and came back to both devices.
    RunAll(1);
    const std::string move = fmt::format(R"("c":"{}","i":"{}")", turn, seat);
    for (const OnlinePlayer* player : {&ann, &ben}) {
        const std::string log = player->game->ErrorOutput();
        int heard = 0;
        for (auto at = log.find(move); at != std::string::npos; at = log.find(move, at + 1)) {
            ++heard;
        }
        EXPECT_EQ(heard, 2) << c.name << ": " << player->name;
    }
    // The seat is Ben's again from his next turn on.
    ASSERT_TRUE(PlayUntil([&] { return CardsDown(Report(ann), seat) > cards + 1; }, kHandLimit));
    for (const OnlinePlayer* player : {&ann, &ben}) {
        EXPECT_EQ(Report(*player)["seats"][seat]["bot"], false) << c.name << ": " << player->name;
    }
    PlayBooks(1, Live());
    for (OnlinePlayer* player : Live()) {
        BackToWorkingMainMenu(*player);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CrossingFlow,
                         testing::Values(Crossing{"LateMoveSentFirst", true},
                                         Crossing{"TakeOverSentFirst", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace faults
