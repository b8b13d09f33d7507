#pragma once
// A device's own game screen over a scripted table, playing the online game of its controller, and each
// finished hand written as one line in the master's seat numbering, so that the devices' hands compare as
// text. The live game tests and the soak share it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "game/loop/GameSimulation.h"
#include "game/loop/ScriptedTable.h"
#include "support/online/OnlineDevices.h"

namespace spades::testing {

struct GameScreen {
    Device* device = nullptr;
    TableJournal journal;
    LocalPlayer local;
    ScriptedTable* table = nullptr;
    engine::Ref<GameSimulation> game;
    std::vector<std::string> hands;  // one line a finished hand, in the master's seat numbering

    // The game has ended on this screen: its last prompt is open, or the player has left the table.
    bool Over() const { return (table && table->PromptOpen()) || journal.leftTable || !game; }
    // The game reached its end by the scores, not by a forced ending.
    bool Finished() const { return game && table->PromptOpen() && game->IsGameOver(); }
    // Writes down every hand the game has moved past since the last call: the next hand begun, or the
    // game over.
    void NoteHands();
};

// The hand as one line: dealer, bids, every book's cards, both partnerships' books and then the scores,
// the partnership of the master's seat first.
std::string HandLine(const GameScreen& screen, const PlayHand& hand);

// The device's game screen, made and started as the lobby would once the roster is in, to the target
// under the active house rules. `answers` sets how the local player answers (the screen's `local`), once
// the screen exists and before its game starts.
std::unique_ptr<GameScreen> OpenGameScreen(Device& device, int target,
                                           const std::function<void(GameScreen&)>& answers);

}  // namespace spades::testing
