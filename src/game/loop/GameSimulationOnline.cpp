// The online side of the game screen: its place on the online game while it exists, the start, and the
// turns' moves, which count on every device in the relay's order, this device's own included.

#include <algorithm>

#include "engine/Time.h"
#include "game/loop/GameSimulation.h"
#include "game/rules/PseudoRandom.h"
#include "multiplayer/MultiplayerDataController.h"

namespace spades {

using engine::Sequence;
using engine::Until;

namespace {

constexpr int kMaxBooks = CardConstants::MAX_CARDS;
// The computer's blind decision online, from the shared generator: 5 in 10 hands, then 2 in 10 for 7.
constexpr int kOnlineDraws = 10;
constexpr int kOnlineBlindBelow = 5;
constexpr int kOnlineSevenBelow = 2;
constexpr int kBlindSix = 6;
constexpr int kBlindSeven = 7;

bool InBooks(int n) {
    return n >= 0 && n <= kMaxBooks;
}

}  // namespace

MultiplayerDataController* GameSimulation::Online() const {
    if (!IsMultiplayer()) {
        return nullptr;
    }
    return outside.online ? outside.online() : MultiplayerDataController::Instance();
}

void GameSimulation::OnDestroy() {
    if (attachedTo) {
        attachedTo->DetachTable(onlineTable);
    }
}

void GameSimulation::StartOnlineGame() {
    if (MultiplayerDataController* online = Online()) {
        online->StartGame();
    }
}

void GameSimulation::ShowOnlineTableSkin() {
    const MultiplayerDataController* online = Online();
    if (online && !online->OnlinePlayers.empty() &&
        !online->OnlinePlayers.front().profile.selectedTable.empty()) {
        table->ShowTableSkin(online->OnlinePlayers.front().profile.selectedTable);
    }
}

bool GameSimulation::IsLawfulOnlineMove(int seat, const Move& move) const {
    const int toMove = controller.PlayerIndex;
    if (seat < 0 || seat >= CardConstants::NUM_PLAYERS || toMove < 0 || !GetCurrentHand()) {
        return false;
    }
    switch (onlineTurn) {
        case Awaited::Blind: {
            // Either member of the deciding partnership may answer for it.
            const auto* blind = std::get_if<BlindMove>(&move);
            return blind && InBooks(blind->total) && players[seat].Team == players[toMove].Team;
        }
        case Awaited::Bid: {
            const auto* bid = std::get_if<BidMove>(&move);
            return bid && seat == toMove && InBooks(bid->bid) && InBooks(bid->possibles);
        }
        case Awaited::Card: {
            const auto* card = std::get_if<CardMove>(&move);
            return card && seat == toMove &&
                   std::ranges::find(players[seat].Cards, card->card) != players[seat].Cards.end();
        }
    }
    return false;
}

void GameSimulation::BeginOnlineTurn(Awaited awaited) {
    onlineTurn = awaited;
    // Nothing has come for the new turn yet: what the last one counted is no move of this one.
    ClearAwaited(awaited);
    if (MultiplayerDataController* online = Online()) {
        online->EnableTurn();
    }
}

bool GameSimulation::LocalSeatTakenOver() const {
    const MultiplayerDataController* online = Online();
    const OnlinePlayerData* entry = online ? online->SeatEntry(0) : nullptr;
    return entry && entry->isBot;
}

bool GameSimulation::ComputerMovesOnline(int seat) const {
    const MultiplayerDataController* online = Online();
    return online && players[seat].IsAI && online->CanSendCardOnServer(seat);
}

int GameSimulation::OnlineBlindTeam() const {
    // Every device tests the master's partnership first, so that all pick the same one.
    const MultiplayerDataController* online = Online();
    const int master = online ? online->GetMasterIndex() : 0;
    return GetLosingTeamToBlindBid(players[master].Team);
}

int GameSimulation::OnlineDecidingSeat(int team) const {
    const MultiplayerDataController* online = Online();
    const int dealer = GetCurrentHand()->Dealer;
    int first = kNoSeat;
    for (int i = 0; i < CardConstants::NUM_PLAYERS; ++i) {
        const int seat = (dealer + 1 + i) % CardConstants::NUM_PLAYERS;
        if (players[seat].Team != team) {
            continue;
        }
        if (online && online->CountsAsHumanForBlind(seat)) {
            return seat;
        }
        if (first == kNoSeat) {
            first = seat;
        }
    }
    return first;
}

std::string GameSimulation::ComputerMoveText(int seat, Awaited awaited) {
    switch (awaited) {
        case Awaited::Blind: {
            // Only the master draws, so the game's place in the deal's sequence stays where it was: every
            // device's next deal draws from the same place.
            PseudoRandom::SetSeed(dealPosition);
            int amount = 0;
            if (PseudoRandom::Range(0, kOnlineDraws) < kOnlineBlindBelow) {
                amount = PseudoRandom::Range(0, kOnlineDraws) < kOnlineSevenBelow ? kBlindSeven : kBlindSix;
            }
            PseudoRandom::SetSeed(dealPosition);
            return BlindText(amount);
        }
        case Awaited::Bid: {
            const BidChoice choice = AIEngine->GenerateBidForHand(seat, *GetCurrentHand());
            return BidText(choice.bid, choice.possibles);
        }
        case Awaited::Card:
            return CardText(AIEngine->GenerateCardPlay(seat));
    }
    return {};
}

Sequence GameSimulation::OnlineTurn(int seat, Awaited awaited) {
    bool computerMoves = ComputerMovesOnline(seat);
    if (!computerMoves) {
        if (players[seat].isLocal) {
            // The master took the player's seat over and moves for it.
            co_await AwaitCountedMove(seat, awaited, &computerMoves);
        } else {
            co_await AwaitRemoteMove(seat, awaited, &computerMoves);
        }
    }
    if (!computerMoves) {
        co_return;
    }
    if (awaited == Awaited::Card) {
        co_await engine::Seconds{AIWaitPlayCardTime};
    }
    co_await SettleOnlineMove(seat, awaited, ComputerMoveText(seat, awaited));
}

Sequence GameSimulation::SettleOnlineMove(int seat, Awaited awaited, std::string moveText) {
    bool computerMoves = false;
    co_await SendMove(seat, awaited, moveText, &computerMoves);
    // A master that took over while the move was on its way moves for the seat itself.
    while (computerMoves) {
        computerMoves = false;
        co_await SendMove(seat, awaited, ComputerMoveText(seat, awaited), &computerMoves);
    }
}

Sequence GameSimulation::SendMove(int seat, Awaited awaited, std::string moveText, bool* computerMoves) {
    *computerMoves = false;
    // The turn's counted move came while this device made its own, which the relay's order has dropped on
    // every device: the turn is over.
    if (MoveArrived(awaited)) {
        co_return;
    }
    MultiplayerDataController* online = Online();
    // With no online game behind the screen the move counts at once, as it does alone in the room.
    if (!online || online->PlayCard(moveText)) {
        ReceiveMoveText(seat, moveText);
        co_return;
    }
    co_await AwaitCountedMove(seat, awaited, computerMoves);
}

Sequence GameSimulation::AwaitCountedMove(int seat, Awaited awaited, bool* computerMoves) {
    *computerMoves = false;
    MultiplayerDataController* found = Online();
    if (!found) {
        co_return;
    }
    const engine::Ref<MultiplayerDataController> online(*found);
    const int interruptions = online->Interruptions();
    ClearAwaited(awaited);
    online->AskForDiscard();
    // No deadline of its own: it ends when the master leaves or the relay is lost, and the turn then
    // goes to the time-out.
    const auto arrivedOrInterrupted = [this, awaited, online, interruptions] {
        return MoveArrived(awaited) || !online || online->Interruptions() != interruptions ||
               !IsMultiplayer();
    };
    co_await Until(arrivedOrInterrupted);
    if (!MoveArrived(awaited)) {
        co_await AwaitRemoteMove(seat, awaited, computerMoves);
    }
}

void GameSimulation::ShowNotice(std::string title, std::string message) {
    const TableScene::PopupRequest request{.kind = TableScene::Popup::TitleAndPhrase,
                                           .title = std::move(title),
                                           .message = std::move(message),
                                           .closeAfter = kMessageSeconds};
    StartSequence(table->ShowPopup(request));
}

void GameSimulation::PlayAgainMultiplayer() {
    if (MultiplayerDataController* online = Online()) {
        online->AskForPlayAgain();
    }
    if (ShowPlayAgain) {
        ShowPlayAgain();
    }
}

}  // namespace spades
