// The soak game's watch over its devices: who is still at the table, whether they agree on every hand,
// and that none waits for ever.

#include <algorithm>

#include <fmt/format.h>

#include "soak/SoakGame.h"

namespace spades::soak {

using testing::Device;
using testing::GameScreen;

namespace {

// No device at the table spends longer on one hand: a hand whose every turn waited for a silent seat and
// its take-over would still end well within it, and a device that can't keep step ends its game after
// the freeze wait.
constexpr double kHandSeconds = 600;
constexpr int kMostHands = 60;
constexpr std::array kStandings = {"at the table", "finished", "ended",
                                   "left",         "dropped",  "lost its connection"};

}  // namespace

// A device leaves the count when its game is over, or it is no longer online.
void SoakGame::Stand(std::size_t i) {
    DeviceState& state = states[i];
    GameScreen& screen = *screens[i];
    if (state.standing != Standing::AtTable) {
        return;
    }
    if (screen.Finished()) {
        state.standing = Standing::Finished;
    } else if (screen.Over()) {
        state.standing = Standing::Ended;
        ++result.forcedEndings;
        const std::string said = screen.journal.popups.empty() ? "" : screen.journal.popups.back().message;
        story.push_back(
            fmt::format("{} ended at {:.0f} in hand {}: {}", User(i), now, screen.hands.size() + 1, said));
    } else if (!online.devices[i]->controller->IsMultiplayer) {
        state.standing = Standing::LostConnection;
        ++result.lostConnections;
        story.push_back(fmt::format("{} lost its connection at {:.0f}", User(i), now));
        PutAway(*screens[i]);
    }
}

void SoakGame::Check(std::size_t i) {
    DeviceState& state = states[i];
    GameScreen& screen = *screens[i];
    if (state.standing != Standing::AtTable && state.standing != Standing::Finished) {
        return;
    }
    screen.NoteHands();
    for (; state.handsChecked < screen.hands.size(); ++state.handsChecked) {
        const std::size_t hand = state.handsChecked;
        const std::string& line = screen.hands[hand];
        const auto [first, isNew] = agreed.try_emplace(hand, line, User(i));
        if (!isNew && first->second.first != line) {
            Fail(fmt::format("hand {}: {} has\n    {}\n  but {} has\n    {}", hand + 1, User(i), line,
                             first->second.second, first->second.first));
        }
        state.handBegan = now;
    }
    if (state.standing != Standing::AtTable) {
        return;
    }
    if (now - state.handBegan > kHandSeconds) {
        Fail(fmt::format("{} has waited {:.0f} s of game time in hand {}", User(i), now - state.handBegan,
                         screen.hands.size() + 1));
    } else if (screen.hands.size() > kMostHands) {
        Fail(fmt::format("{} has played {} hands and the game goes on", User(i), screen.hands.size()));
    }
}

// Where every device stood when the game failed: its turn, the seat it waits for, and whom it counts as
// a person, seat by seat in the master's numbering.
std::string SoakGame::Situation() const {
    std::string text = fmt::format("\n  at {:.1f} s of game time:", now);
    for (std::size_t i = 0; i < states.size(); ++i) {
        const Device& device = *online.devices[i];
        const GameScreen& screen = *screens[i];
        const MultiplayerDataController& controller = *device.controller;
        std::string seats;
        for (const OnlinePlayerData& entry : controller.OnlinePlayers) {
            seats += fmt::format(" {}{}{}{}", entry.userId, entry.isBot ? " bot" : "",
                                 entry.isTimedOut ? " timed-out" : "", entry.isConnected ? "" : " gone");
        }
        const int toMove = screen.game ? screen.game->Controller().PlayerIndex : -1;
        text += fmt::format("\n    {}: {}, {} hands, turn {}, seat {} to move, held {}, master {}; seats{}",
                            device.user, kStandings[static_cast<std::size_t>(states[i].standing)],
                            screen.hands.size(), controller.TurnCounter(), controller.GetServerIndex(toMove),
                            !device.transport->ActiveSelf(), device.transport->MasterUserId, seats);
    }
    return text;
}

bool SoakGame::Done() const {
    return std::ranges::none_of(states, [](const DeviceState& s) { return s.standing == Standing::AtTable; });
}

// Every device that saw the game to its end saw the same game.
void SoakGame::CheckTheFinish() {
    const GameScreen* first = nullptr;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].standing != Standing::Finished) {
            continue;
        }
        if (!first) {
            first = screens[i].get();
        } else if (screens[i]->hands.size() != first->hands.size()) {
            Fail(fmt::format("{} finished after {} hands but {} after {}", User(i), screens[i]->hands.size(),
                             first->device->user, first->hands.size()));
        }
    }
}

}  // namespace spades::soak
