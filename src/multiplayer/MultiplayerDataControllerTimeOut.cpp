// The end of a turn that doesn't come, devices coming and going during a game, the loss of the relay,
// the rematch requests, and the end of online play on this device.

#include "engine/Log.h"
#include "engine/Time.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/OnlineTexts.h"

namespace spades {

namespace {

constexpr auto kSender = "I";

bool IsOpponentSeat(int seat) {
    return seat == 1 || seat == 3;
}

}  // namespace

// The master takes a silent seat over once the take-over time has passed; any other device waits for the
// master's move, and past the freeze wait beyond that ends the game. A device that becomes master while
// it waits takes the seat over itself.
engine::Sequence MultiplayerDataController::TimeOut() {
    if (!table) {
        co_return;
    }
    // A device that missed the turn's move can still have it from the master, which keeps every turn.
    AskForMissingGameData(true);
    const int playerIndex = table->PlayerIndex();
    const double endTime = engine::Time::Real() + kTakeOverSeconds;
    const auto sameTurn = [this, playerIndex] {
        return table && table->PlayerIndex() == playerIndex && !isGameParsing;
    };
    while (sameTurn()) {
        if (IsMaster() && engine::Time::Real() >= endTime) {
            break;
        }
        if (engine::Time::Real() - endTime > table->FreezeWaitSeconds()) {
            table->ForceGameOver(
                IsOpponentSeat(playerIndex),
                (playerIndex == 0 ? online::kYouGotDisconnected : online::kMemberGotDisconnected).Text());
        }
        co_await engine::NextFrame{};
    }
    if (!sameTurn() || !IsMaster()) {
        co_return;
    }
    if (OnlinePlayerData* entry = SeatEntry(playerIndex); entry && !entry->isBot) {
        entry->isTimedOut = true;
        entry->isBot = true;
    }
    table->PerformTimeOutAction();
}

void MultiplayerDataController::OnPlayerJoinedOrLeft(const std::string& player, bool isJoinedOrLeft) {
    if (table && isJoinedOrLeft && IsMaster()) {
        transport.SendOnlinePlayersProfiles(GetConvertedOnlineProfileData());
        StartSequence(SendFullGameDataWhenReady(player));
    }
    for (OnlinePlayerData& entry : OnlinePlayers) {
        if (entry.userId != player || IsComputerRecord(player)) {
            continue;
        }
        entry.isConnected = isJoinedOrLeft;
        // A device that leaves hands its seat to the computer, and takes it back when it returns.
        if (entry.localIndex != 0) {
            entry.isBot = !isJoinedOrLeft;
        }
    }
}

void MultiplayerDataController::OnDeviceDisconnected() {
    ++disconnections;
    if (!table || OnlinePlayers.empty()) {
        return;
    }
    IsMultiplayer = false;
    table->ShowNotice(online::kDisconnectedTitle.Text(), online::kDisconnectedMessage.Text());
}

void MultiplayerDataController::AskForPlayAgain() {
    transport.SendPlayAgainCommand();
    if (OnlinePlayerData* own = SeatEntry(0)) {
        own->hasAskedForPlayAgain = true;
    }
}

void MultiplayerDataController::OnPlayAgainEvent(const Json& data) {
    if (!table || OnlinePlayers.empty()) {
        return;
    }
    const std::string sender = data.value(kSender, std::string());
    for (OnlinePlayerData& entry : OnlinePlayers) {
        if (entry.userId == sender && !IsComputerRecord(sender)) {
            entry.hasAskedForPlayAgain = true;
        }
    }
}

void MultiplayerDataController::Disconnect() {
    BotPlayers.clear();
    OnlinePlayers.clear();
    ResetData();
    OnlinePlayersUpdateCallback = {};
    if (IsMultiplayer) {
        transport.Disconnect();
    }
}

void MultiplayerDataController::ForgetLastRoom() {
    OnlinePlayers.clear();
    ResetData();
    transport.MasterUserId.clear();
}

}  // namespace spades
