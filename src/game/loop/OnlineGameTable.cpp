/*
 * Forwards the online layer's requests to the game, its controller or the chat handler, keeping
 * nothing but a reference, so the GameSimulation must outlive this object. Lawfulness is asked
 * with a parsed Move, while playing takes the move's text and does not consult IsLawfulMove here.
 */
#include "game/loop/OnlineGameTable.h"

#include "game/loop/GameSimulation.h"
#include "game/table/GameChatEmoticonsHandler.h"

namespace spades {

int OnlineGameTable::PlayerIndex() const {
    return game.Controller().PlayerIndex;
}

int OnlineGameTable::DealerIndex() const {
    return GameController::DealerIndex;
}

void OnlineGameTable::SetDealerIndex(int seat) {
    // A static of GameController, so the dealer seat is shared by all controllers, not kept per
    // game.
    GameController::DealerIndex = seat;
}

bool OnlineGameTable::IsLawfulMove(int seat, const Move& move) const {
    return game.IsLawfulOnlineMove(seat, move);
}

void OnlineGameTable::PlayMove(int seat, const std::string& moveText) {
    game.ReceiveMoveText(seat, moveText);
}

void OnlineGameTable::InitGame() {
    game.Controller().InitGame();
}

void OnlineGameTable::PerformTimeOutAction() {
    game.Controller().PerformTimeOutAction();
}

void OnlineGameTable::ForceGameOver(bool isWin, const std::string& causedReason) {
    game.ForceGameOver(isWin, causedReason);
}

int OnlineGameTable::FreezeWaitSeconds() const {
    return GameSimulation::MultiplayerFreezeWaitTime;
}

void OnlineGameTable::ShowNotice(const std::string& title, const std::string& message) {
    game.ShowNotice(title, message);
}

void OnlineGameTable::ShowPhrase(int seat, int phraseId) {
    // With no chat handler the phrase is dropped.
    if (const auto chat = GameChatEmoticonsHandler::Instance()) {
        chat->ShowMessage(seat, phraseId);
    }
}

}  // namespace spades
