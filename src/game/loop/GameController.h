#pragma once
// The running game as the online layer sees it: the seats, the dealer and the seat whose turn it is,
// and the door through which it starts the game loop or makes the computer move for a silent seat.

#include <vector>

#include "game/rules/VkPlayer.h"

namespace spades {

class GameSimulation;

class GameController {
public:
    // The game screen makes one for its game; it is the Instance while that screen exists.
    explicit GameController(GameSimulation& game);
    ~GameController();
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    static GameController* Instance();

    // Seat index of the current dealer; -1 until the first hand. It outlives a game.
    static inline int DealerIndex = -1;
    // Seat index whose turn it is; -1 before the first turn.
    int PlayerIndex = -1;

    std::vector<VkPlayer>& Players();
    const GameSimulation& Game() const { return game; }
    VkPlayer& ActivePlayer();

    // Starts the game loop of the running game screen.
    void InitGame();
    // Lets the turn waiting on a timed-out seat have the computer move for it.
    void PerformTimeOutAction();

private:
    GameSimulation& game;
};

}  // namespace spades
