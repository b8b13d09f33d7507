/*
 * Runs a real game simulation over a scripted table for one device and turns its finished hands
 * into text. OpenGameScreen ties the simulation to the device's controller and starts it; each
 * later call of NoteHands appends a HandLine for every hand not yet written. Seats pass through
 * the controller's index mapping, which makes lines from different devices comparable.
 */
#include "support/online/GameScreens.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Scene.h"
#include "game/rules/BaseRules.h"

namespace spades::testing {

std::string HandLine(const GameScreen& screen, const PlayHand& hand) {
    const MultiplayerDataController& online = *screen.device->controller;
    const GameSimulation& game = *screen.game;
    // Server seat 0 can sit at any local seat, so its team is looked up; `1 - first` below relies
    // on teams being numbered 0 and 1.
    const int first = game.players[online.GetLocalIndex(0)].Team;
    std::vector<std::string> bids;
    for (const Bid& bid : hand.Bids) {
        bids.push_back(fmt::format("{}:{}.{}{}", online.GetServerIndex(bid.player), bid.bid, bid.possibles,
                                   bid.isBlindBid ? "B" : ""));
    }
    // Each text starts with the server seat, so sorting makes the line independent of the stored
    // order.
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
    // The scores are the game's totals at the moment of the call, not values kept with the hand.
    return line + fmt::format(" books {}-{} score {}-{}", hand.BookScores[first].books,
                              hand.BookScores[1 - first].books, game.teams[first].score,
                              game.teams[1 - first].score);
}

void GameScreen::NoteHands() {
    if (!game) {
        return;
    }
    // The latest hand counts as unfinished until Over(): 3 hands played give 2 lines, or 3 once
    // over. Before the first hand, -1 is raised to 0, as the cast would make it huge.
    const auto finished = static_cast<std::size_t>(std::max(0, game->HandsPlayed() - (Over() ? 0 : 1)));
    while (hands.size() < finished) {
        hands.push_back(HandLine(*this, game->playHands[hands.size()]));
    }
}

std::unique_ptr<GameScreen> OpenGameScreen(Device& device, int target,
                                           const std::function<void(GameScreen&)>& answers) {
    auto made = std::make_unique<GameScreen>();
    GameScreen* screen = made.get();
    screen->device = &device;
    const engine::Ref<MultiplayerDataController> online = device.controller;
    GameSimulation::Outside outside{.isMultiplayer = [online] { return online && online->IsMultiplayer; },
                                    .online = [online] { return online ? online.Get() : nullptr; }};
    const auto makeTable = [screen](GameSimulation&) {
        auto scripted = std::make_unique<ScriptedTable>(screen->journal, screen->local);
        screen->table = scripted.get();
        return std::unique_ptr<TableScene>(std::move(scripted));
    };
    screen->game = engine::Scene::Create<GameSimulation>(nullptr, makeTable, outside);
    GameSimulation* game = screen->game.Get();
    // `screen->table` is filled in by makeTable, so this has to follow the creation of the game.
    screen->table->heldCards = [game]() -> const std::vector<int>& { return game->players[0].Cards; };
    answers(*screen);
    const HouseRules& rules = ActiveHouseRules();
    game->Init(nullptr,
               std::make_unique<BaseRules>(target, rules.SpadesLead, rules.DiamondDueceHigh, rules.Bags));
    game->StartGame();
    return made;
}

}  // namespace spades::testing
