// The repair of a turn this device missed: it asks the master, which answers from every turn it has
// counted, its own moves included.

#include <algorithm>
#include <charconv>

#include "engine/Log.h"
#include "multiplayer/MultiplayerDataController.h"

namespace spades {

namespace {

constexpr auto kAskedTurn = "c";

}  // namespace

// Asked once a turn: when a later turn has come and this one hasn't, or when the wait for it has run out.
void MultiplayerDataController::AskForMissingGameData(bool waitRanOut) {
    const bool missed = waitRanOut ? turnCounter >= 1 : turnCounter > 1 && lastRecievedTurn >= turnCounter;
    if (missed && !gameData.contains(turnCounter) && askedForTurn != turnCounter &&
        !transport.MasterUserId.empty() && !IsMaster()) {
        engine::Log::Warning("Data not found for turn: {}. Ask for data from master.", turnCounter);
        askedForTurn = turnCounter;
        transport.RequestGameData(transport.MasterUserId, Json{{kAskedTurn, std::to_string(turnCounter)}});
    }
}

// The master answers from every turn it has counted, its own moves included.
void MultiplayerDataController::UserAskedForGameData(const std::string& user, const Json& data) {
    const auto members = transport.PlayersInRoom();
    if (!transport.IsMaster() || !members || std::ranges::find(*members, user) == members->end() ||
        !data.is_object() || !data.contains(kAskedTurn) || !data[kAskedTurn].is_string()) {
        return;
    }
    const auto& text = data[kAskedTurn].get_ref<const std::string&>();
    int turn = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), turn);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return;
    }
    const auto counted = gameData.find(turn);
    if (counted != gameData.end()) {
        transport.SendGameData(user, counted->second.ToMap());
    } else {
        StartSequence(SendFullGameDataWhenReady(user));
    }
}

engine::Sequence MultiplayerDataController::SendFullGameDataWhenReady(std::string user) {
    auto ready = [this] { return fullData.has_value(); };
    co_await engine::Until(ready);
    transport.SendFullGameData(user, nullptr);
}

// An answered turn counts only from the master, which the transport has checked.
void MultiplayerDataController::RequestedGameDataReceived(const Json& data) {
    const auto message = GameDataMessage::Read(data);
    if (!message || message->IsStart() || gameData.contains(message->turn) || message->turn < turnCounter) {
        return;
    }
    const Candidate candidate{transport.MasterUserId, true, *message};
    if (message->turn > turnCounter) {
        waitingMoves[message->turn].insert(waitingMoves[message->turn].begin(), candidate);
        return;
    }
    if (Judge(candidate) && !isGameParsing) {
        CheckForCurrentTurnAndPlayCards();
    }
}

}  // namespace spades
