/*
 * Registers the last controller built as the shared instance and forwards calls to the game it
 * holds by reference, which must outlive it.
 */
#include "game/loop/GameController.h"

#include "game/loop/GameSimulation.h"

namespace spades {

namespace {
GameController* current = nullptr;
}

GameController::GameController(GameSimulation& game) : game(game) {
    current = this;
}

GameController::~GameController() {
    // A newer controller may have taken over, and must stay current.
    if (current == this) {
        current = nullptr;
    }
}

GameController* GameController::Instance() {
    return current;
}

std::vector<VkPlayer>& GameController::Players() {
    return game.GetPlayers();
}

VkPlayer& GameController::ActivePlayer() {
    return game.GetPlayers().at(PlayerIndex);
}

void GameController::InitGame() {
    game.StartGameLoop();
}

void GameController::PerformTimeOutAction() {
    game.performTimeoutAction = true;
}

}  // namespace spades
