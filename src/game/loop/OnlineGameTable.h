#pragma once
// The game screen as the online layer sees it: the seat to move, the dealer, the judging of a move, and
// the doors through which moves, the start, the take-over, the forced ending, notices and phrases come in.

#include <string>

#include "multiplayer/OnlineTable.h"

namespace spades {

class GameSimulation;

class OnlineGameTable : public OnlineTable {
public:
    explicit OnlineGameTable(GameSimulation& game) : game(game) {}

    int PlayerIndex() const override;
    int DealerIndex() const override;
    void SetDealerIndex(int seat) override;
    bool IsLawfulMove(int seat, const Move& move) const override;
    void PlayMove(int seat, const std::string& moveText) override;
    void InitGame() override;
    void PerformTimeOutAction() override;
    void ForceGameOver(bool isWin, const std::string& causedReason) override;
    int FreezeWaitSeconds() const override;
    void ShowNotice(const std::string& title, const std::string& message) override;
    void ShowPhrase(int seat, int phraseId) override;

private:
    GameSimulation& game;
};

}  // namespace spades
