// Online games going wrong, each device a spades-driver of its own against the real spades-server on
// loopback: a player who stops answering, processes killed, the server gone, both partnerships far
// behind, a late move crossing the take-over, and a hostile peer in the room. After each, the devices
// still at the table agree on every hand, and each finds its way back to a working main menu.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "flows/TablePlayer.h"
#include "platform/relay/RelayClient.h"
#include "server/relay/RelaySettings.h"
#include "support/OnlineFlow.h"

namespace {

using Json = nlohmann::ordered_json;
using testsupport::OnlinePlayer;

constexpr auto kNameText = "/PlayerCard/nameplate/nameText";
// Limits in game time of the devices: a hand, with every wait for a silent seat in it, takes far less.
constexpr double kLobbyLimit = 30;
constexpr double kHandLimit = 400;
constexpr double kLeaveLimit = 40;
constexpr double kSettle = 1.5;
constexpr int kTrumps = 48;
constexpr int kSuitBits = 0xF0;

// A device at the table, played by taps through the driver.
struct Seat {
    OnlinePlayer* player = nullptr;
    std::unique_ptr<flows::TablePlayer> table;
    flows::TablePlayer::Game game;
    flows::TablePlayer::Style style;
    bool stepped = true;  // a seat that isn't stepped is silent: its game stands still
    bool alive = true;
};

// The table as a driver reports it; null when it has none.
Json Report(const OnlinePlayer& player) {
    const auto answer = player.game->Send("table");
    return answer && answer->value("ok", false) ? (*answer)["table"] : Json();
}

const Json& CurrentHand(const Json& report) {
    static const Json none;
    return report.is_object() && !report["hands"].empty() ? report["hands"].back() : none;
}

// Some cards of a book are down and some are to come.
bool MidTrick(const Json& report) {
    const Json& hand = CurrentHand(report);
    return hand.is_object() && !hand["books"].empty() && hand["books"].back().size() < 4 &&
           !hand["scored"].get<bool>();
}

[[maybe_unused]] bool MidBid(const Json& report) {
    const Json& hand = CurrentHand(report);
    return hand.is_object() && hand["books"].empty() && !hand["bids"].empty() && hand["bids"].size() < 4;
}

int HandsScored(const Json& report) {
    if (!report.is_object()) {
        return 0;
    }
    return static_cast<int>(
        std::ranges::count_if(report["hands"], [](const Json& h) { return h["scored"]; }));
}

// What every device at one table must agree on: the hands scored and the scores they gave.
Json Agreed(const Json& report) {
    Json hands = Json::array();
    for (const Json& hand : report["hands"]) {
        if (hand["scored"].get<bool>()) {
            hands.push_back(hand);
        }
    }
    return {{"hands", hands}, {"scores", report["scores"]}};
}

// The screens and popups of a look, for a failure's message.
std::string Screens(const Json& look) {
    std::string screens;
    for (const Json& object : look["objects"]) {
        const std::string path = object["path"];
        if (std::ranges::count(path, '/') <= 3) {
            screens += path + " ";
        }
    }
    return screens;
}

// The seat of a user at the table, as the master counts seats; -1 when the report has none.
int SeatOf(const Json& report, const std::string& user) {
    if (!report.is_object() || !report.contains("seats")) {
        return -1;
    }
    for (std::size_t i = 0; i < report["seats"].size(); ++i) {
        if (report["seats"][i]["user"] == user) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

class OnlineFaultsFlow : public testsupport::OnlineFlow {
protected:
    std::vector<std::unique_ptr<Seat>> seats;

    // Each device's log goes where SPADES_FLOW_LOGS names, to be read beside a failure.
    void TearDown() override {
        const char* logs = std::getenv("SPADES_FLOW_LOGS");
        for (const auto& player : players) {
            if (logs && player->game) {
                std::ofstream(std::filesystem::path(logs) / (player->name + ".log"))
                    << player->game->ErrorOutput();
            }
        }
    }

    Seat& SeatOfPlayer(const OnlinePlayer& player) {
        return **std::ranges::find_if(seats, [&](const auto& s) { return s->player == &player; });
    }

    // The players given meet by matchmaking, the first as master of the lobby, and wait there until the
    // master's lobby shows them all.
    void MeetInLobby(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            OnlinePlayer& player = AddPlayer(name);
            OpenLobby(player, "Multiplayer");
            // In the lobby before the next comes, so that the first is its master.
            ASSERT_TRUE(
                RunUntil([&] { return player.Logged("OnSubscribed: RandomMatchMaking"); }, kLobbyLimit));
        }
        OnlinePlayer& master = *players.front();
        const auto seated = [&] {
            const Json look = master.Look();
            int shown = 0;
            for (int seat = 0; seat < 4; ++seat) {
                const std::string name =
                    testsupport::TextIn(look, "MultiplayerJoining/Player" + std::to_string(seat) + kNameText);
                shown += static_cast<int>(std::ranges::count(names, name));
            }
            return shown == static_cast<int>(names.size());
        };
        ASSERT_TRUE(RunUntil(seated, kLobbyLimit)) << master.game->ErrorOutput();
    }

    // The lobby's master starts the game, and every player still there sits down at the table.
    void StartFromLobby() {
        OnlinePlayer* master = nullptr;
        ASSERT_TRUE(RunUntil(
            [&] {
                for (const auto& player : players) {
                    if (player->game->Running() && player->Shows("MultiplayerJoining/Start")) {
                        master = player.get();
                    }
                }
                return master != nullptr;
            },
            kLobbyLimit))
            << "no lobby offers the start";
        master->Send("tap MultiplayerJoining/Start");
        ASSERT_TRUE(RunUntil(
            [&] {
                return std::ranges::all_of(
                    players, [](const auto& p) { return !p->game->Running() || Report(*p).is_object(); });
            },
            kLobbyLimit))
            << "every player sits at the online table";
        for (const auto& player : players) {
            auto seat = std::make_unique<Seat>();
            seat->player = player.get();
            seat->table = std::make_unique<flows::TablePlayer>(*player->game);
            seat->alive = player->game->Running();
            seats.push_back(std::move(seat));
        }
    }

    void MeetAtTable(const std::vector<std::string>& names) {
        ASSERT_NO_FATAL_FAILURE(MeetInLobby(names));
        ASSERT_NO_FATAL_FAILURE(StartFromLobby());
    }

    // One look and one answer of the seat, or a moment of waiting.
    static void Step(Seat& seat) {
        if (seat.player->Shows("ResultsMultiplayer/Panel/Close")) {
            seat.player->Send("tap ResultsMultiplayer/Panel/Close");
            seat.player->Send("advance 0.6");
            return;
        }
        seat.table->Step(seat.style, seat.game);
    }

    // Every live, stepped seat takes its step in turn until `done` holds or the first stepped seat's game
    // time has run `seconds` further.
    bool PlayUntil(const std::function<bool()>& done, double seconds) {
        Seat* clock = nullptr;
        for (const auto& seat : seats) {
            if (seat->alive && seat->stepped && !clock) {
                clock = seat.get();
            }
        }
        if (!clock) {
            return done();
        }
        const double end = clock->table->GameTime() + seconds;
        // Looked at after every step, so that no seat takes a step past the moment waited for.
        while (clock->table->GameTime() < end && !HasFatalFailure()) {
            for (const auto& seat : seats) {
                if (done()) {
                    return true;
                }
                if (seat->alive && seat->stepped) {
                    Step(*seat);
                }
            }
        }
        return done();
    }

    // The devices given are at one table: the same hands scored, the same scores.
    void ExpectAgreement(const std::vector<OnlinePlayer*>& devices, const std::string& when) {
        const Json first = Agreed(Report(*devices.front()));
        for (OnlinePlayer* device : devices) {
            EXPECT_EQ(Agreed(Report(*device)), first)
                << when << ": " << device->name << " differs from " << devices.front()->name;
        }
    }

    void PlayOutHand(int hands, const std::vector<OnlinePlayer*>& devices) {
        ASSERT_TRUE(PlayUntil(
            [&] {
                return std::ranges::all_of(devices,
                                           [&](OnlinePlayer* d) { return HandsScored(Report(*d)) >= hands; });
            },
            kHandLimit))
            << "hand " << hands << " was not played out";
        ExpectAgreement(devices, fmt::format("after hand {}", hands));
    }

    // Leaves the table the way a player would, or lets the game's own ending lead there, and shows that
    // the main menu answers: the options open and close.
    static void BackToWorkingMainMenu(OnlinePlayer& player) {
        const auto atMenu = [&] {
            const Json look = player.Look();
            return testsupport::FindIn(look, "MainMenu/Coins").is_object() &&
                   !testsupport::FindIn(look, "GameSimulation").is_object();
        };
        for (double t = 0; t < kLeaveLimit && !atMenu(); t += 1) {
            const Json look = player.Look();
            const auto shows = [&](const char* name) { return testsupport::FindIn(look, name).is_object(); };
            if (shows("PopupTwoButtonWithTitleOnly/Panel/Yes")) {
                // "PLAY AGAIN?" is declined; the question whether to leave is confirmed.
                const bool again =
                    testsupport::TextIn(look, "PopupTwoButtonWithTitleOnly/Panel/Title") == "PLAY AGAIN?";
                player.Send(again ? "tap PopupTwoButtonWithTitleOnly/Panel/No"
                                  : "tap PopupTwoButtonWithTitleOnly/Panel/Yes");
            } else if (shows("ResultsMultiplayer/Panel/Close")) {
                player.Send("tap ResultsMultiplayer/Panel/Close");
            } else if (shows("Results/Panel/Close")) {
                // A game that went on alone shows the score sheet of a game alone.
                player.Send("tap Results/Panel/Close");
            } else if (shows("PauseMenu/Panel/Exit")) {
                player.Send("tap PauseMenu/Panel/Exit");
            } else if (shows("GameSimulation/PauseButton")) {
                // Not while a notice of the table lies over it.
                player.game->Send("tap GameSimulation/PauseButton");
            }
            player.Send("advance 1");
        }
        ASSERT_TRUE(atMenu()) << player.name << " did not reach the main menu: " << Screens(player.Look());
        player.Send("tap MainMenu/bottomPanel/Options");
        player.Send(fmt::format("advance {}", kSettle));
        EXPECT_TRUE(player.Shows("OptionsMenu/Close")) << player.name << "'s main menu does not answer";
        player.Send("tap OptionsMenu/Close");
        player.Send(fmt::format("advance {}", kSettle));
        EXPECT_TRUE(player.Shows("MainMenu/Coins")) << player.name;
    }

    std::vector<OnlinePlayer*> Live() const {
        std::vector<OnlinePlayer*> live;
        for (const auto& seat : seats) {
            if (seat->alive) {
                live.push_back(seat->player);
            }
        }
        return live;
    }

    void Kill(OnlinePlayer& player) {
        player.game->Kill();
        SeatOfPlayer(player).alive = false;
    }
};

// The cards played in the game, by one seat (as the master counts seats) or by all.
int CardsDown(const Json& report, int seat = -1) {
    int cards = 0;
    for (const Json& hand : report["hands"]) {
        for (const Json& book : hand["books"]) {
            cards += static_cast<int>(std::ranges::count_if(book, [seat](const Json& play) {
                return seat < 0 || play.get<std::string>().starts_with(std::to_string(seat) + ":");
            }));
        }
    }
    return cards;
}

TEST_F(OnlineFaultsFlow, ASilentSeatIsPlayedByTheComputerAndHandedBackWhenItsPlayerActsAgain) {
    ASSERT_NO_FATAL_FAILURE(MeetAtTable({"Ann", "Ben", "Cal"}));
    OnlinePlayer& ann = *players[0];
    OnlinePlayer& ben = *players[1];
    Seat& benSeat = SeatOfPlayer(ben);
    // Ben plays his highest cards, which the computer would seldom choose for him.
    benSeat.style.takeBooks = true;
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
    const int silentCards = CardsDown(Report(ann), seat) + 1;
    ASSERT_TRUE(PlayUntil([&] { return Report(ann)["seats"][seat]["timed_out"] == true; }, kHandLimit))
        << "the master did not take the silent seat over";
    // The computer plays two of Ben's cards: his game, when it goes on, is a round and more behind.
    ASSERT_TRUE(PlayUntil([&] { return CardsDown(Report(ann), seat) == silentCards + 1; }, kHandLimit))
        << "the computer did not play for Ben";
    // Ben's game goes on and catches up with the table, and he plays himself again.
    benSeat.stepped = true;
    const int played = benSeat.game.cardsPlayed;
    ASSERT_TRUE(PlayUntil([&] { return benSeat.game.cardsPlayed > played; }, kHandLimit))
        << "Ben's own card was not taken";
    const Json master = Report(ann);
    EXPECT_EQ(master["seats"][seat]["bot"], false) << master.dump();
    EXPECT_EQ(master["seats"][seat]["timed_out"], false) << master.dump();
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
    int hands;                                           // the hands the others then play out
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
    PlayOutHand(c.hands, others);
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
    testing::Values(MasterKilled{"InTheLobby", {}, 1},
                    // The first hand is played open, without bids: the bidding is the second hand's.
                    MasterKilled{"MidBid", [](const Json& r) { return HandsScored(r) == 1 && MidBid(r); }, 2},
                    MasterKilled{"MidTrick", [](const Json& r) { return MidTrick(r) && r["to_move"] == 0; },
                                 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The server goes: every device says so and plays the game on against the computer, none waiting.
TEST_F(OnlineFaultsFlow, WhenTheServerIsKilledMidGameEveryDeviceSaysSoAndPlaysOnAlone) {
    ASSERT_NO_FATAL_FAILURE(MeetAtTable({"Ann", "Ben", "Cal"}));
    OnlinePlayer& ann = *players[0];
    ASSERT_TRUE(PlayUntil([&] { return MidTrick(Report(ann)); }, kHandLimit));
    server->Stop(SIGKILL);
    ASSERT_TRUE(PlayUntil(
        [&] {
            return std::ranges::all_of(Live(), [](OnlinePlayer* p) { return HandsScored(Report(*p)) >= 1; });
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
    PlayOutHand(2, Live());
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
    ASSERT_TRUE(PlayUntil(
        [&] {
            return MidTrick(Report(ann)) && Report(ann)["to_move"] == seat && Report(ben)["to_move"] == seat;
        },
        kHandLimit));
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
    PlayOutHand(1, Live());
    for (OnlinePlayer* player : Live()) {
        BackToWorkingMainMenu(*player);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CrossingFlow,
                         testing::Values(Crossing{"LateMoveSentFirst", true},
                                         Crossing{"TakeOverSentFirst", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A peer of the room that is no game: a bare relay connection that hears the table and sends it whatever
// it likes, under its own name, as the relay allows nothing else.
class HostilePeer : public platform::RelayClientListener {
public:
    struct Heard {
        std::string channel;
        std::string sender;
        Json message;
    };

    explicit HostilePeer(const server::testing::ServerProcess& server) {
        client.Connect({.url = fmt::format("ws://127.0.0.1:{}/relay", server.Port()),
                        .appId = server::RelaySettings{}.appId,
                        .appVersion = "1.1.0",
                        .user = kUser,
                        .secret = "hostile-peer-secret-of-its-own",
                        .region = "EU"});
        EXPECT_TRUE(Pump([this] { return client.IsConnected(); }));
    }

    bool Pump(const std::function<bool()>& until) {
        constexpr auto kPatience = std::chrono::seconds(10);
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            client.Service();
        } while (!until() && std::chrono::steady_clock::now() < deadline);
        return until();
    }

    bool Join(const std::string& channel) {
        client.Subscribe(channel, 4);
        return Pump([&] { return client.Subscribers(channel).has_value(); });
    }

    // The room a start command named, once one was heard.
    std::string RoomOfStart() const {
        for (const Heard& heard : heards) {
            if (heard.message.value("W", "") == "L" && heard.message["D"].is_object() &&
                heard.message["D"].contains("R")) {
                return heard.message["D"]["R"];
            }
        }
        return {};
    }

    // Sends the envelope every way there is: published to the room, and to each player alone.
    void SendEveryWay(const std::string& room, const Json& envelope, const std::vector<std::string>& users) {
        client.Publish(room, envelope);
        for (const std::string& user : users) {
            client.SendPrivate(user, envelope);
        }
    }

    void OnConnected(const std::string&, const std::string&) override {}
    void OnDisconnected() override { disconnected = true; }
    void OnSubscribed(const std::string&, bool) override {}
    void OnUnsubscribed(const std::vector<std::string>&) override {}
    void OnChannelMessage(const std::string& channel, const std::string& sender,
                          const Json& message) override {
        heards.push_back({channel, sender, message});
    }
    void OnPrivateMessage(const std::string& sender, const Json& message) override {
        heards.push_back({"", sender, message});
    }
    void OnStatusUpdate(const std::string&, int) override {}
    void OnUserSubscribed(const std::string&, const std::string&) override {}
    void OnUserUnsubscribed(const std::string&, const std::string&) override {}
    void OnRefused(const protocol::RelayError&) override {}

    static constexpr auto kUser = "hostile-peer";
    platform::RelayClient client{*this};
    std::vector<Heard> heards;
    bool disconnected = false;
};

// Payloads of every shape that no device of the game sends, for any message code.
std::vector<Json> MalformedPayloads() {
    Json deep = Json::object();
    for (int level = 0; level < 14; ++level) {
        deep = Json{{"D", deep}};
    }
    return {nullptr,
            7,
            "text",
            Json::array(),
            Json::object(),
            Json::array({1, "a", Json::object()}),
            deep,
            {{"I", 5},
             {"S", "x"},
             {"L", Json::object()},
             {"c", Json::array()},
             {"i", nullptr},
             {"p", "61"},
             {"R", 7},
             {"s", Json::array()},
             {"T", Json::object()},
             {"A", 1},
             {"P", "x"},
             {"N", Json::array()}},
            Json::array({{{"I", 5}, {"B", "no"}, {"M", 1}}})};
}

// Well-formed messages that claim what the peer may not: a move for a seated player, a start, the
// master's mark, a new room, the master's answers, a phrase for another seat, invitations and the rest.
std::vector<Json> ForgedEnvelopes(int seat, int turn, int dealer, const std::vector<int>& cards,
                                  const std::string& room) {
    const auto envelope = [](const char* type, const char* code, Json data) {
        return Json{{"T", type}, {"W", code}, {"D", std::move(data)}};
    };
    const auto move = [&](int forTurn, int forSeat, Json moves) {
        return Json{{"I", "999"},
                    {"S", 5},
                    {"L", std::to_string(dealer)},
                    {"c", std::to_string(forTurn)},
                    {"i", std::to_string(forSeat)},
                    {"p", std::move(moves)}};
    };
    std::vector<Json> forged;
    for (int card : cards) {
        for (const char* type : {"G", "R"}) {
            forged.push_back(envelope(type, "E", move(turn, seat, {std::to_string(card)})));
        }
        forged.push_back(envelope("G", "E", move(turn + 1, (seat + 1) % 4, {std::to_string(card)})));
    }
    forged.push_back(envelope("G", "E", move(turn, seat, {"BID3.0", "BLIND_6"})));
    forged.push_back(envelope("G", "E", move(-1, -1, Json::array())));
    const Json profile{{"N", "Rogue"}, {"A", 0},   {"F", ""}, {"f", "0"}, {"L", "Oslo"}, {"P", "Android"},
                       {"S", ""},      {"Vs", ""}, {"Vn", 0}, {"Vf", 0},  {"Vd", 0},     {"V", false}};
    Json entry = profile;
    entry["I"] = HostilePeer::kUser;
    entry["B"] = false;
    entry["M"] = "1";
    forged.push_back(envelope("G", "P", Json::array({entry, entry, entry, entry})));
    for (const char* type : {"G", "R"}) {
        forged.push_back(envelope(type, "L", {{"R", "elsewhere"}}));
        forged.push_back(envelope(type, "L", Json::object()));
        forged.push_back(envelope(type, "J", {{"R", "elsewhere"}}));
    }
    // An invitation under the peer's own name is none of these: anyone may invite anyone, and it opens
    // over the table as the player's to answer.
    forged.push_back(envelope("R", "I", {{"s", 1}, {"T", "000111111200"}, {"A", "A"}, {"P", profile}}));
    Json confirmation = profile;
    confirmation["T"] = "000111111200";
    confirmation["R"] = room;
    forged.push_back(envelope("R", "C", confirmation));
    forged.push_back(envelope("R", "D", profile));
    forged.push_back(envelope("Q", "D", nullptr));
    forged.push_back(envelope("Q", "B", {{"s", 1}}));
    forged.push_back(envelope("R", "S", {{"R", "1"}}));
    forged.push_back(envelope("R", "O", Json::object()));
    forged.push_back(envelope("R", "H", Json::object()));
    forged.push_back(envelope("G", "T", Json::object()));
    forged.push_back(envelope("G", "Y", Json::object()));
    forged.push_back(envelope("R", "F", nullptr));
    forged.push_back(envelope("Q", "E", {{"c", std::to_string(turn)}}));
    for (int phraseSeat = 0; phraseSeat < 4; ++phraseSeat) {
        forged.push_back(envelope("G", "X", {{"P", std::to_string(phraseSeat)}, {"I", "3"}, {"T", "0"}}));
    }
    for (const Json& broken :
         {Json{{"T", 5}, {"W", "E"}, {"D", Json::object()}}, Json{{"T", "G"}}, Json{{"W", "E"}},
          Json::object(), Json{{"T", "G"}, {"W", "E"}}, Json{{"T", "G"}, {"W", "EE"}, {"D", Json::object()}},
          Json{{"T", Json::array({"G"})}, {"W", "E"}, {"D", Json::object()}}}) {
        forged.push_back(broken);
    }
    return forged;
}

// Everything a look shows but the turn's countdown, which runs on.
std::vector<std::string> Shown(const OnlinePlayer& player) {
    std::vector<std::string> shown;
    const Json look = player.Look();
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
    ASSERT_TRUE(peer.Join("RandomMatchMaking_1_" + std::string("000111111200")));
    RunAll(1);
    ASSERT_NO_FATAL_FAILURE(StartFromLobby());
    ASSERT_TRUE(peer.Pump([&] { return !peer.RoomOfStart().empty(); }));
    const std::string room = peer.RoomOfStart();
    ASSERT_TRUE(peer.Join(room));
    Seat& benSeat = SeatOfPlayer(ben);
    const int seat = SeatOf(Report(ann), ben.userId);
    ASSERT_TRUE(PlayUntil(
        [&] {
            return MidTrick(Report(ann)) && Report(ann)["to_move"] == seat && Report(ben)["to_move"] == seat;
        },
        kHandLimit));
    benSeat.stepped = false;
    RunAll(0.5);
    const Json annBefore = Report(ann);
    const Json benBefore = Report(ben);
    const auto annShown = Shown(ann);
    const auto benShown = Shown(ben);

    // While Ben thinks, the peer sends every code in every shape, the moves it heard again, and moves for
    // Ben's seat with each card he holds.
    const auto heard = peer.client.RoundTrip();
    ASSERT_TRUE(peer.Pump([&] { return heard.IsCompleted(); }));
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
    for (const HostilePeer::Heard& heard : std::vector(peer.heards)) {
        peer.SendEveryWay(room, heard.message, users);
        if (heard.message.value("W", "") == "E") {
            peer.SendEveryWay(room, {{"T", "R"}, {"W", "E"}, {"D", heard.message["D"]}}, users);
        }
    }
    const auto flushed = peer.client.RoundTrip();
    ASSERT_TRUE(peer.Pump([&] { return flushed.IsCompleted(); }));
    ann.Send("advance 2");
    ben.Send("advance 2");
    EXPECT_FALSE(peer.disconnected) << "the relay dropped the peer";

    EXPECT_EQ(Report(ann), annBefore);
    EXPECT_EQ(Report(ben), benBefore);
    EXPECT_EQ(Shown(ann), annShown);
    EXPECT_EQ(Shown(ben), benShown);

    // Ben plays on, and the table goes on as if the peer weren't there.
    benSeat.stepped = true;
    PlayOutHand(1, Live());
    for (OnlinePlayer* player : Live()) {
        EXPECT_EQ(Report(*player)["seats"], annBefore["seats"]) << player->name;
        BackToWorkingMainMenu(*player);
    }
}

}  // namespace
