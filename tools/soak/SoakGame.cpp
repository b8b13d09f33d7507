/*
 * Plays one scheduled online game between several devices in this process and returns what
 * happened. Play seats the devices, opens their screens and repeats Step until something fails or
 * the game is done. A step advances the game clock by one frame, applies the events now due, then
 * runs Release, Stand and Check for each device. Devices, screens and states are matched by index,
 * and a device's `standing` decides whether events still reach it.
 */
#include "soak/SoakGame.h"

#include <algorithm>
#include <map>
#include <memory>
#include <thread>

#include <fmt/format.h>

#include "engine/Scene.h"
#include "engine/Time.h"
#include "game/rules/HouseRules.h"
#include "game/rules/PseudoRandom.h"
#include "support/online/GameScreens.h"
#include "support/online/OnlineDevices.h"

namespace spades::soak {

using testing::Device;
using testing::GameScreen;

namespace {

constexpr double kGameFrame = 0.05;
// Each frame leaves the relay this long to carry what the frame sent.
constexpr auto kRelayWait = std::chrono::microseconds(300);
constexpr int kLowBid = 2;
constexpr int kBidSpread = 3;
constexpr std::array kNames = {"north", "east", "south", "west"};
// A uniform draw over these entries gives 0 three times in five, and 6 or 7 once in five each.
constexpr std::array kBlinds = {0, 0, 0, 6, 7};

// The device's own report that the app was paused or resumed. The engine sends it to every object of
// the process, and here one process holds every device.
struct PauseReport : engine::Object {
    // Naming the member through the derived type is how C++ grants access to a protected member.
    // The pointer still belongs to the base, so it works on an object that is no PauseReport.
    static void Send(engine::Object& object, bool paused) { (object.*(&PauseReport::OnPause))(paused); }
};

}  // namespace

GameResult SoakGame::Play() {
    // The rules, the win streak and the time scale are shared by the whole process, so each game
    // sets them afresh.
    ActiveHouseRules() = HouseRules{.HouseTargetScore = target, .Blind = schedule.blind};
    GameSimulation::WinStreak = 0;
    GameSimulation::WinStreakUsORThem = false;
    engine::Time::SetScale(1);
    if (const auto failed = Seat()) {
        Fail(*failed);
    } else {
        // Seeded after the seating, so the screens open with the generator at a point fixed by the
        // schedule.
        PseudoRandom::SetSeed(static_cast<int>(schedule.seed));
        OpenScreens();
        while (!result.failure && !Done()) {
            Step();
        }
        if (!result.failure) {
            CheckTheFinish();
        }
    }
    result.hands = static_cast<int>(agreed.size());
    result.gameSeconds = now;
    result.story = fmt::format("{} people{}, {}", schedule.people, schedule.blind ? ", blind" : "",
                               fmt::join(story, ", "));
    // A failed game passes through here too, so the scene is emptied either way.
    standIns.clear();
    screens.clear();
    engine::Scene::Clear();
    return result;
}

std::optional<std::string> SoakGame::Seat() {
    // Each person takes one entry of kNames, so a schedule can hold at most four.
    for (int i = 0; i < schedule.people; ++i) {
        const Device& device = online.AddDevice(fmt::format("s{}-{}", schedule.seed, kNames[i]));
        if (!device.transport->IsConnected) {
            return device.user + " did not connect";
        }
        states.emplace_back();
    }
    // The seed is cut to its last six digits and padded: 42 gives "000042" and 1234567 gives
    // "234567".
    const std::string failure = online.SeatTable(fmt::format("{:06}", schedule.seed % 1'000'000));
    if (!failure.empty()) {
        return failure;
    }
    return std::nullopt;
}

void SoakGame::OpenScreens() {
    for (std::size_t i = 0; i < online.devices.size(); ++i) {
        // The three choosers below share this one generator, so each draw moves it on for the
        // others. Shared ownership keeps it alive after this loop turn ends.
        auto draw = std::make_shared<std::mt19937>(PlayerChoices(schedule.seed, static_cast<int>(i)));
        screens.push_back(testing::OpenGameScreen(*online.devices[i], target, [draw](GameScreen& screen) {
            screen.local.bid = [draw](int lowest, int highest) -> std::optional<int> {
                // The draw gives 2, 3 or 4 and is then pulled into the permitted range: a 4 with a
                // highest of 3 becomes 3.
                const int bid = kLowBid + std::uniform_int_distribution<>(0, kBidSpread - 1)(*draw);
                return std::clamp(bid, lowest, highest);
            };
            const GameSimulation* game = screen.game.Get();
            screen.local.card = [draw, game](const std::vector<int>& held) -> std::optional<int> {
                std::vector<int> lawful;
                std::ranges::copy_if(held, std::back_inserter(lawful),
                                     [game](int card) { return !game->IsCardRenege(0, card); });
                // If no card passes the renege test, the whole hand is drawn from. The hand must
                // not be empty, since size() - 1 would wrap round.
                const std::vector<int>& from = lawful.empty() ? held : lawful;
                return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(*draw)];
            };
            screen.local.blind = [draw] {
                return kBlinds[std::uniform_int_distribution<std::size_t>(0, kBlinds.size() - 1)(*draw)];
            };
        }));
    }
}

void SoakGame::Step() {
    testing::OnlineDevices::Frame(kGameFrame);
    now += kGameFrame;
    std::this_thread::sleep_for(kRelayWait);
    // Events are taken in list order, so they must be sorted by `at`. Several that fall due within
    // one frame are all applied in it.
    while (nextEvent < schedule.events.size() && schedule.events[nextEvent].at <= now) {
        Apply(schedule.events[nextEvent++]);
    }
    for (std::size_t i = 0; i < states.size(); ++i) {
        Release(i);
        Stand(i);
        Check(i);
    }
}

void SoakGame::Apply(const SoakEvent& event) {
    const auto i = static_cast<std::size_t>(event.device);
    DeviceState& state = states[i];
    // An event for a device that is no longer at the table is skipped and not counted.
    if (state.standing != Standing::AtTable) {
        return;
    }
    Device& device = *online.devices[i];
    GameScreen& screen = *screens[i];
    switch (event.kind) {
        case EventKind::Hold:
            ++result.holds;
            // Overlapping holds never shorten each other: with a hold until 12, a new one of 1 s
            // at 10 leaves it at 12.
            state.heldUntil = std::max(state.heldUntil, now + event.seconds);
            device.transport->SetActive(false);
            return;
        case EventKind::Pause:
            ++result.pauses;
            story.push_back(fmt::format("{} paused {:.0f} s at {:.0f}", device.user, event.seconds, now));
            state.paused = true;
            state.pausedUntil = now + event.seconds;
            device.transport->SetActive(false);
            // Unlike a hold, a pause is also reported to the game itself, not just to the
            // transport.
            PauseReport::Send(*screen.game, true);
            return;
        case EventKind::Leave:
        case EventKind::Drop:
            break;
    }
    ++result.departures;
    story.push_back(fmt::format("{} {} at {:.0f} in hand {}", device.user,
                                event.kind == EventKind::Leave ? "left" : "dropped", now,
                                screen.hands.size() + 1));
    // An earlier hold or pause may have switched the transport off; the departure starts with it
    // on.
    device.transport->SetActive(true);
    if (event.kind == EventKind::Leave) {
        state.standing = Standing::Left;
        screen.game->ExitButtonPressed();
    } else {
        state.standing = Standing::Dropped;
        standIns.push_back(online.ConnectInPlaceOf(device));
    }
    PutAway(screen);
}

// A device that has left the online game plays on alone, if at all, and is no longer watched; its screen
// goes, so that nothing it does alone touches what the devices of this one process share.
void SoakGame::PutAway(GameScreen& screen) {
    // The game may already be gone by now, for instance after its exit button was pressed.
    if (screen.game) {
        engine::Scene::Destroy(*screen.game);
    }
}

void SoakGame::Release(std::size_t i) {
    DeviceState& state = states[i];
    GameScreen& screen = *screens[i];
    // The pause ends first, so the test below can restore the transport in the same step. With a
    // pause until 20 and a hold until 25, the game resumes at 20 and the transport at 25.
    if (state.paused && now >= state.pausedUntil) {
        state.paused = false;
        if (screen.game) {
            PauseReport::Send(*screen.game, false);
        }
    }
    if (!state.paused && now >= state.heldUntil && !online.devices[i]->transport->ActiveSelf()) {
        online.devices[i]->transport->SetActive(true);
    }
}

GameResult PlaySoakGame(const SoakSchedule& schedule, std::uint16_t port, int target) {
    return SoakGame(schedule, port, target).Play();
}

}  // namespace spades::soak
