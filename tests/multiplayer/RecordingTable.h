/*
 * Stands in for the game screen: questions are answered from public fields that a test sets
 * beforehand, and commands are written into lists or counted for it to compare afterwards. Nothing
 * is played, so a recorded move changes no other state here.
 */
#pragma once
// A running game that writes down what the online layer tells it.

#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "multiplayer/OnlineTable.h"

namespace spades::testing {

// What the game screen would be told, written down.
class RecordingTable : public OnlineTable {
public:
    int PlayerIndex() const override { return playerIndex; }
    int DealerIndex() const override { return dealerIndex; }
    void SetDealerIndex(int seat) override { dealerIndex = seat; }
    // Without a rule set by the test, each move is lawful. The emptiness check must come first,
    // since calling an empty std::function throws.
    bool IsLawfulMove(int seat, const Move& move) const override { return !lawful || lawful(seat, move); }
    void PlayMove(int seat, const std::string& text) override {
        moves.push_back(fmt::format("{}:{}", seat, text));
    }
    void InitGame() override { ++loopsStarted; }
    void PerformTimeOutAction() override { ++timeOutActions; }
    void ForceGameOver(bool isWin, const std::string& reason) override {
        // Only the first ending is kept: a win followed by a loss leaves one "win" entry, so a
        // later call can't be seen in this list.
        if (endings.empty()) {
            endings.push_back(fmt::format("{} {}", isWin ? "win" : "lose", reason));
        }
    }
    int FreezeWaitSeconds() const override { return freezeWait; }
    void ShowNotice(const std::string& title, const std::string& message) override {
        notices.push_back(title + ": " + message);
    }
    void ShowPhrase(int seat, int phraseId) override {
        phrases.push_back(fmt::format("{}:{}", seat, phraseId));
    }

    // Both seats start at -1, meaning none, until the test or SetDealerIndex gives them a value.
    int playerIndex = -1;
    int dealerIndex = -1;
    int freezeWait = 60;
    std::function<bool(int, const Move&)> lawful;
    std::vector<std::string> moves;  // "seat:text", seats of this device
    int loopsStarted = 0;
    int timeOutActions = 0;
    std::vector<std::string> endings;
    std::vector<std::string> notices;
    std::vector<std::string> phrases;
};

}  // namespace spades::testing
