// Four devices play whole online games over the real spades-server's relay, each with its own game
// screen over a scripted table: every device agrees on the cards, the books and the scores at the end of
// every hand, and a device that loses the relay mid-hand leaves its seat to the computer.

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/Time.h"
#include "game/rules/PseudoRandom.h"
#include "multiplayer/live/OnlineTableDevice.h"
#include "support/online/GameScreens.h"

namespace spades::testing {
namespace {

constexpr int kTarget = 150;
constexpr int kPlayersBid = 3;
constexpr double kGameFrame = 0.05;
constexpr double kGameLimit = 6000;  // seconds of game time: several times a game to 150

class OnlineGameTest : public OnlineTableTest {
protected:
    OnlineGameTest() { ActiveHouseRules() = HouseRules{.HouseTargetScore = kTarget, .Blind = true}; }

    void TearDown() override {
        OnlineTableTest::TearDown();
        engine::Time::SetScale(1);
    }

    // Every device seated opens its game screen: each player bids three books and follows suit where it
    // can, with the first card that doesn't renege.
    void OpenScreens() {
        for (auto& device : devices) {
            screens.push_back(OpenGameScreen(*device, kTarget, [](GameScreen& screen) {
                screen.local.bid = [](int lowest, int highest) -> std::optional<int> {
                    return std::clamp(kPlayersBid, lowest, highest);
                };
                const GameSimulation* game = screen.game.Get();
                screen.local.card = [game](const std::vector<int>& held) -> std::optional<int> {
                    const auto legal =
                        std::ranges::find_if(held, [game](int card) { return !game->IsCardRenege(0, card); });
                    return legal == held.end() ? held.front() : *legal;
                };
            }));
        }
    }

    void NoteHands() {
        for (auto& screen : screens) {
            screen->NoteHands();
        }
    }

    // Runs every device until each game has ended (or the condition holds), or fails after several games'
    // worth of time (or the limit given).
    void PlayOut(const std::function<bool()>& until = {}, double limit = kGameLimit) {
        const auto done = [&] {
            return until ? until() : std::ranges::all_of(screens, [](const auto& s) { return s->Over(); });
        };
        for (double t = 0; t < limit && !done(); t += kGameFrame) {
            Frame(kGameFrame);
            NoteHands();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        ASSERT_TRUE(done()) << "not reached within " << limit << " s of game time";
    }

    std::vector<std::unique_ptr<GameScreen>> screens;
};

// Run one game a test: a game fills one process's relay room.
struct GameCase {
    const char* name;
    int seed;
    int startScore;  // both partnerships', before the first deal
    int blind;       // what a person deciding for a partnership far behind goes blind for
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
        screen->local.blind = [blind = c.blind] { return blind; };
    }
    PlayOut();

    const GameScreen& master = *screens.front();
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

INSTANTIATE_TEST_SUITE_P(
    Games, WholeGame,
    ::testing::Values(GameCase{"FromNothing", 112, 0, 6},
                      GameCase{"BothPartnershipsFarBehindMayGoBlind", 41, -150, 6},
                      // The odd book of a blind seven goes to the same player everywhere.
                      GameCase{"AnOddBlindSplitsAlikeOnEveryDevice", 41, -150, 7}),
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
    const auto standIn = ConnectInPlaceOf(dropped);

    PlayOut();

    const GameScreen& master = *screens.front();
    EXPECT_TRUE(master.device->controller->SeatEntry(droppedSeat)->isBot) << "its seat was not taken over";
    ASSERT_TRUE(master.game->IsGameOver());
    for (std::size_t i = 1; i + 1 < screens.size(); ++i) {
        EXPECT_EQ(screens[i]->hands, master.hands) << screens[i]->device->user << " differs from the master";
    }
    // The device that lost the relay says so and plays on against the computer; what it saw before
    // stands.
    const GameScreen& gone = *screens.back();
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

// The master takes a silent seat over, and while its computer player thinks, the seat's own late move
// comes: that move was first in the relay's order, so it counts, and the master plays on with it instead of
// waiting for its own.
TEST_F(OnlineGameTest, ALateMoveThatComesWhileTheMasterTakesTheSeatOverCountsAndTheGamePlaysOn) {
    constexpr double kUntilTakenOver =
        GameSimulation::MaxBettingTime + MultiplayerDataController::kTakeOverSeconds;
    constexpr double kHeldPastTakeOver = 1;  // less than the computer player's wait before its card
    constexpr int kPartnerSeat = 2;
    AddDevice("north-device");
    AddDevice("south-device");
    SeatTable();
    PseudoRandom::SetSeed(23);
    OpenScreens();
    const GameScreen& master = *screens.front();
    GameSimulation& game = *master.game;
    // The partner's card turn in the second book, as the master sees it.
    PlayOut([&] {
        return game.HandsPlayed() == 1 && game.GetCurrentHand()->Books.size() >= 2 &&
               game.Controller().PlayerIndex == kPartnerSeat;
    });
    const std::size_t books = game.GetCurrentHand()->Books.size();
    Device& north = *master.device;
    north.transport->SetActive(false);
    RunFor(kUntilTakenOver + kHeldPastTakeOver);
    EXPECT_TRUE(north.controller->SeatEntry(kPartnerSeat)->isTimedOut)
        << "the master did not take the seat over";
    north.transport->SetActive(true);

    ASSERT_NO_FATAL_FAILURE(
        PlayOut([&] { return game.GetCurrentHand()->Books.size() > books; }, kUntilTakenOver))
        << "the master still waits for its own move";
    PlayOut();
    ASSERT_TRUE(game.IsGameOver());
    EXPECT_EQ(screens.back()->hands, master.hands) << "the partner differs from the master";
}

}  // namespace
}  // namespace spades::testing
