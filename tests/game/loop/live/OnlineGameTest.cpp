// Four devices play whole online games over the real spades-server's relay, each with its own game
// screen over a scripted table: every device agrees on the cards, the books and the scores at the end of
// every hand, and a device that loses the relay mid-hand leaves its seat to the computer.

#include <algorithm>
#include <memory>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/loop/GameSimulation.h"
#include "game/loop/ScriptedTable.h"
#include "game/rules/BaseRules.h"
#include "game/rules/PseudoRandom.h"
#include "multiplayer/live/OnlineTableDevice.h"
#include "platform/relay/RecordingListener.h"
#include "platform/relay/RelayClient.h"

namespace spades::testing {
namespace {

constexpr int kTarget = 150;
constexpr int kPlayersBid = 3;
constexpr int kPlayersBlind = 6;
constexpr double kGameFrame = 0.05;
constexpr double kGameLimit = 6000;  // seconds of game time: several times a game to 150

// One device's game screen and the hands as it saw them end.
struct Screen {
    Device* device = nullptr;
    TableJournal journal;
    LocalPlayer local;
    ScriptedTable* table = nullptr;
    engine::Ref<GameSimulation> game;
    std::vector<std::string> hands;  // one line a finished hand, in the master's seat numbering
};

// The hand as one line: dealer, bids, every book's cards, both partnerships' books and then the scores,
// the partnership of the master's seat first.
std::string HandLine(const Screen& screen, const PlayHand& hand) {
    const MultiplayerDataController& online = *screen.device->controller;
    const GameSimulation& game = *screen.game;
    const int first = game.players[online.GetLocalIndex(0)].Team;
    std::vector<std::string> bids;
    for (const Bid& bid : hand.Bids) {
        bids.push_back(fmt::format("{}:{}.{}{}", online.GetServerIndex(bid.player), bid.bid, bid.possibles,
                                   bid.isBlindBid ? "B" : ""));
    }
    std::ranges::sort(bids);
    std::string line =
        fmt::format("dealer {} bids {}", online.GetServerIndex(hand.Dealer), fmt::join(bids, " "));
    for (const PlayBook& book : hand.Books) {
        if (book.Plays.empty()) {
            continue;
        }
        line += " |";
        for (const PlayCard& play : book.Plays) {
            line += fmt::format(" {}:{}", online.GetServerIndex(play.player), play.cardPlayed);
        }
    }
    return line + fmt::format(" books {}-{} score {}-{}", hand.BookScores[first].books,
                              hand.BookScores[1 - first].books, game.teams[first].score,
                              game.teams[1 - first].score);
}

class OnlineGameTest : public OnlineTableTest {
protected:
    OnlineGameTest() { ActiveHouseRules() = HouseRules{.HouseTargetScore = kTarget, .Blind = true}; }

    void TearDown() override {
        OnlineTableTest::TearDown();
        engine::Time::SetScale(1);
    }

    // Every device seated opens its game screen, as the lobby would once the roster is in.
    void OpenScreens() {
        for (auto& device : devices) {
            auto made = std::make_unique<Screen>();
            Screen* screen = made.get();
            screen->device = device.get();
            const engine::Ref<MultiplayerDataController> online = device->controller;
            GameSimulation::Outside outside{
                .isMultiplayer = [online] { return online && online->IsMultiplayer; },
                .online = [online] { return online ? online.Get() : nullptr; }};
            const auto makeTable = [screen](GameSimulation&) {
                auto scripted = std::make_unique<ScriptedTable>(screen->journal, screen->local);
                screen->table = scripted.get();
                return std::unique_ptr<TableScene>(std::move(scripted));
            };
            screen->game = engine::Scene::Create<GameSimulation>(nullptr, makeTable, outside);
            GameSimulation* game = screen->game.Get();
            screen->table->heldCards = [game]() -> const std::vector<int>& { return game->players[0].Cards; };
            // Each player bids three books and follows suit where it can: the first card that doesn't renege.
            screen->local.bid = [](int lowest, int highest) -> std::optional<int> {
                return std::clamp(kPlayersBid, lowest, highest);
            };
            screen->local.card = [game](const std::vector<int>& held) -> std::optional<int> {
                const auto legal =
                    std::ranges::find_if(held, [game](int card) { return !game->IsCardRenege(0, card); });
                return legal == held.end() ? held.front() : *legal;
            };
            const HouseRules& rules = ActiveHouseRules();
            game->Init(nullptr, std::make_unique<BaseRules>(kTarget, rules.SpadesLead, rules.DiamondDueceHigh,
                                                            rules.Bags));
            game->StartGame();
            screens.push_back(std::move(made));
        }
    }

    // Notes each hand as a device's game moves past it: the next hand begins, or the game ends.
    void NoteHands() {
        for (auto& screen : screens) {
            const GameSimulation& game = *screen->game;
            const auto finished =
                static_cast<std::size_t>(std::max(0, game.HandsPlayed() - (Over(*screen) ? 0 : 1)));
            while (screen->hands.size() < finished) {
                screen->hands.push_back(HandLine(*screen, game.playHands[screen->hands.size()]));
            }
        }
    }

    static bool Over(const Screen& screen) { return screen.table->PromptOpen() || screen.journal.leftTable; }

    // Runs every device until each game has ended, or fails after several games' worth of time.
    void PlayOut(const std::function<bool()>& until = {}) {
        const auto done = [&] {
            return until ? until() : std::ranges::all_of(screens, [](const auto& s) { return Over(*s); });
        };
        for (double t = 0; t < kGameLimit && !done(); t += kGameFrame) {
            Frame(kGameFrame);
            NoteHands();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        ASSERT_TRUE(done()) << "not reached within " << kGameLimit << " s of game time";
    }

    std::vector<std::unique_ptr<Screen>> screens;
};

// Run one game a test: a game fills one process's relay room.
struct GameCase {
    const char* name;
    int seed;
    int startScore;  // both partnerships', before the first deal
};

class WholeGame : public OnlineGameTest, public ::testing::WithParamInterface<GameCase> {};

TEST_P(WholeGame, FourDevicesPlayAWholeGameAndAgreeAtTheEndOfEveryHand) {
    const GameCase& c = GetParam();
    for (const char* user : {"north-device", "east-device", "south-device", "west-device"}) {
        AddDevice(user);
    }
    SeatTable();
    PseudoRandom::SetSeed(c.seed);
    OpenScreens();
    for (auto& screen : screens) {
        for (Team& team : screen->game->teams) {
            team.score = c.startScore;
        }
        // Whoever decides for a partnership far behind goes blind for six.
        screen->local.blind = [] { return kPlayersBlind; };
    }
    PlayOut();

    const Screen& master = *screens.front();
    ASSERT_TRUE(master.game->IsGameOver()) << "the master's game ended short of the target";
    ASSERT_FALSE(master.hands.empty());
    for (const auto& screen : screens) {
        EXPECT_TRUE(screen->table->PromptOpen()) << screen->device->user << " was not offered a rematch";
        EXPECT_EQ(screen->hands, master.hands) << screen->device->user << " differs from the master";
    }
    if (c.startScore < 0) {
        EXPECT_TRUE(std::ranges::any_of(master.hands, [](const std::string& hand) {
            return hand.find('B') != std::string::npos;
        })) << "no partnership went blind";
    }
}

INSTANTIATE_TEST_SUITE_P(Games, WholeGame,
                         ::testing::Values(GameCase{"FromNothing", 112, 0},
                                           GameCase{"BothPartnershipsFarBehindMayGoBlind", 41, -150}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnlineGameTest, ADeviceDroppingMidHandGivesItsSeatToTheComputerAndTheOthersPlayOnInStep) {
    for (const char* user : {"north-device", "east-device", "south-device", "west-device"}) {
        AddDevice(user);
    }
    SeatTable();
    PseudoRandom::SetSeed(77);
    OpenScreens();
    const GameSimulation& game = *screens.front()->game;
    // Mid-trick in the second hand.
    PlayOut([&] { return game.HandsPlayed() == 2 && game.GetCurrentHand()->Books.size() >= 4; });
    ASSERT_EQ(screens.back()->hands.size(), 1U);
    const std::size_t handsBefore = screens.back()->hands.size();
    Device& dropped = *screens.back()->device;
    const auto& roster = screens.front()->device->controller->OnlinePlayers;
    const auto entry = std::ranges::find_if(roster, [&](const auto& e) { return e.userId == dropped.user; });
    ASSERT_NE(entry, roster.end());
    const int droppedSeat = entry->localIndex;
    // The same device id connecting again, as after a network change, ends the device's connection.
    platform::RecordingListener listener;
    platform::RelayClient replacement{listener};
    replacement.Connect({.url = fmt::format("ws://127.0.0.1:{}/relay", server->Port()),
                         .appId = server::RelaySettings{}.appId,
                         .appVersion = "1.1.0",
                         .user = dropped.user,
                         .secret = dropped.user + "-secret-of-this-device",
                         .region = "EU"});

    PlayOut();

    const Screen& master = *screens.front();
    EXPECT_TRUE(master.device->controller->SeatEntry(droppedSeat)->isBot) << "its seat was not taken over";
    ASSERT_TRUE(master.game->IsGameOver());
    for (std::size_t i = 1; i + 1 < screens.size(); ++i) {
        EXPECT_EQ(screens[i]->hands, master.hands) << screens[i]->device->user << " differs from the master";
    }
    // The device that lost the relay says so and plays on against the computer; what it saw before
    // stands.
    const Screen& gone = *screens.back();
    EXPECT_FALSE(gone.device->controller->IsMultiplayer);
    engine::Scene::Destroy(*gone.game);
    Frame(kGameFrame);
    EXPECT_FALSE(gone.device->controller->HasGame()) << "the screen that went is still attached";
    EXPECT_TRUE(
        std::ranges::any_of(gone.journal.popups, [](const auto& p) { return p.title == "DISCONNECTED"; }));
    ASSERT_GE(master.hands.size(), handsBefore);
    EXPECT_EQ(std::vector(gone.hands.begin(), gone.hands.begin() + static_cast<long>(handsBefore)),
              std::vector(master.hands.begin(), master.hands.begin() + static_cast<long>(handsBefore)));
}

}  // namespace
}  // namespace spades::testing
