#pragma once
// The running game as the online layer sees it: the seat whose turn it is, the dealer, whether a move
// is lawful now, and the doors through which the layer hands a seat its move, starts the game loop, lets
// the computer move for a silent seat, ends the game, and shows a notice or a seat's phrase. The game
// screen attaches one to the controller while it exists. Seats are this device's.

#include <string>

#include "game/rules/MoveText.h"

namespace spades {

class OnlineTable {
public:
    virtual ~OnlineTable() = default;

    // The seat whose turn it is; -1 before the first turn.
    virtual int PlayerIndex() const = 0;
    virtual int DealerIndex() const = 0;
    virtual void SetDealerIndex(int seat) = 0;
    // Whether the seat may make this move in the turn now running: a card it holds in a card turn, a bid
    // in range in a bid turn, a blind total in a blind turn. A renege is lawful.
    virtual bool IsLawfulMove(int seat, const Move& move) const = 0;
    // Records the seat's move; the turn waiting for it takes it up.
    virtual void PlayMove(int seat, const std::string& moveText) = 0;
    virtual void InitGame() = 0;
    virtual void PerformTimeOutAction() = 0;
    virtual void ForceGameOver(bool isWin, const std::string& causedReason) = 0;
    // Seconds a device waits beyond a take-over's time for a turn that doesn't come.
    virtual int FreezeWaitSeconds() const = 0;
    virtual void ShowNotice(const std::string& title, const std::string& message) = 0;
    virtual void ShowPhrase(int seat, int phraseId) = 0;
};

}  // namespace spades
