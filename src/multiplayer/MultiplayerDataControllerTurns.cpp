// The turns of an online game: its start, the game data of every move, which move counts for a turn, and
// the repair of a turn this device missed.

#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"
#include "game/rules/PseudoRandom.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/OnlineTexts.h"

namespace spades {

namespace {

constexpr int kPartnerOffset = 2;
constexpr int kBooks = 13;
constexpr int kNoCard = 255;
// How far ahead of this device a move may be and still wait for its turn, and how many moves one turn
// may gather: a device is never more than a few books behind the master, and a turn has one move from
// each of at most two senders, so anything beyond is no game's and is not kept.
constexpr int kTurnsAhead = 64;
constexpr std::size_t kMovesPerTurn = 8;

// Numbers no hand can hold are no move, whatever the table would make of them.
bool IsInRange(const Move& move) {
    const auto books = [](int n) { return n >= 0 && n <= kBooks; };
    if (const auto* bid = std::get_if<BidMove>(&move)) {
        return books(bid->bid) && books(bid->possibles);
    }
    if (const auto* blind = std::get_if<BlindMove>(&move)) {
        return books(blind->total);
    }
    const int card = std::get<CardMove>(move).card;
    return card >= 0 && card < kNoCard;
}

}  // namespace

GameDataMessage MultiplayerDataController::MakeGameData(std::vector<std::string> moves) const {
    return {.messageId = lastMessageId + 1,
            .seed = PseudoRandom::Seed(),
            .dealer = GetServerIndex(table ? table->DealerIndex() : -1),
            .turn = turnCounter,
            .seat = GetServerIndex(table ? table->PlayerIndex() : -1),
            .moves = std::move(moves)};
}

void MultiplayerDataController::StartGame() {
    if (!table) {
        return;
    }
    // A master that took over from one whose start message had gone out plays from that one, as all do.
    if (IsMaster() && !gameData.contains(GameDataMessage::kStartTurn)) {
        BeginAsMaster();
        return;
    }
    // A device the roster doesn't seat has no place at this table; its wait for the start runs out.
    if (HasLocalEntry() && gameData.contains(GameDataMessage::kStartTurn)) {
        StartFromStartMessage();
    } else {
        isGameParsing = false;
    }
    startWait = StartSequence(WaitForStart());
}

void MultiplayerDataController::BeginAsMaster() {
    StopSequence(startWait);
    table->SetDealerIndex(-1);
    GameDataMessage start = MakeGameData({});
    start.dealer = GameDataMessage::kStartTurn;
    start.turn = GameDataMessage::kStartTurn;
    gameData[GameDataMessage::kStartTurn] = start;
    transport.SendGameData(start.ToMap());
    loopStarted = true;
    table->InitGame();
}

void MultiplayerDataController::StartFromStartMessage() {
    if (loopStarted || !table || !HasLocalEntry()) {
        return;
    }
    const GameDataMessage& start = gameData.at(GameDataMessage::kStartTurn);
    table->SetDealerIndex(-1);
    isGameParsing = true;
    PseudoRandom::SetSeed(start.seed);
    loopStarted = true;
    StopSequence(startWait);
    table->InitGame();
}

// A master that leaves before its start message goes out is replaced, and the new master starts the
// game; a start that never comes ends the game as a lost connection would.
engine::Sequence MultiplayerDataController::WaitForStart() {
    const double deadline = engine::Time::Real() + (table ? table->FreezeWaitSeconds() : 0);
    while (!loopStarted && table && IsMultiplayer) {
        if (IsMaster() && HasLocalEntry() && !gameData.contains(GameDataMessage::kStartTurn)) {
            BeginAsMaster();
            co_return;
        }
        if (engine::Time::Real() > deadline) {
            table->ForceGameOver(false, online::kYouGotDisconnected.Text());
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void MultiplayerDataController::ReceiveDataFromServer(const std::string& sender, bool fromMaster,
                                                      const Json& data) {
    const auto message = GameDataMessage::Read(data);
    if (!message) {
        engine::Log::Warning("Malformed game data from {} was dropped.", sender);
        return;
    }
    if (message->IsStart()) {
        ReceiveStart(fromMaster, *message);
        return;
    }
    if (message->turn < turnCounter || (message->turn == turnCounter && gameData.contains(turnCounter))) {
        engine::Log::Warning("Some old data received.");
        return;
    }
    if (message->turn - std::max(turnCounter, 0) > kTurnsAhead) {
        engine::Log::Warning("Game data for a turn far ahead was dropped.");
        return;
    }
    lastRecievedTurn = std::max(lastRecievedTurn, message->turn);
    const Candidate candidate{sender, fromMaster, *message};
    if (message->turn > turnCounter || !loopStarted) {
        auto& waiting = waitingMoves[message->turn];
        if (waiting.size() < kMovesPerTurn) {
            waiting.push_back(candidate);
        }
        return;
    }
    if (Judge(candidate) && !isGameParsing) {
        CheckForCurrentTurnAndPlayCards();
    }
}

void MultiplayerDataController::ReceiveStart(bool fromMaster, const GameDataMessage& start) {
    if (!fromMaster || loopStarted || gameData.contains(GameDataMessage::kStartTurn)) {
        return;
    }
    gameData[GameDataMessage::kStartTurn] = start;
    lastMessageId = std::max(lastMessageId, start.messageId);
    if (!isGameParsing) {
        StartFromStartMessage();
    }
}

// The first lawful move of the turn now running, in the relay's order, counts: from the seat's own device
// (for a blind decision, from either device of the partnership) or from the master, for the seat to move.
// Whatever else comes for the turn is dropped.
bool MultiplayerDataController::Judge(const Candidate& candidate) {
    if (!table || gameData.contains(turnCounter) || candidate.data.turn != turnCounter) {
        return false;
    }
    const int seat = table->PlayerIndex();
    const int serverSeat = GetServerIndex(seat);
    if (seat < 0 || serverSeat >= static_cast<int>(OnlinePlayers.size()) ||
        candidate.data.seat != serverSeat) {
        engine::Log::Warning("A move for the wrong seat from {} was dropped.", candidate.sender);
        return false;
    }
    const auto seatDevice = [&](int server) {
        const std::string& id = OnlinePlayers[server % OnlinePlayers.size()].userId;
        return !IsComputerRecord(id) && id == candidate.sender;
    };
    for (const std::string& text : candidate.data.moves) {
        const auto move = ReadMoveText(text);
        const bool isBlind = move && std::holds_alternative<BlindMove>(*move);
        const bool mayMove = candidate.fromMaster || seatDevice(serverSeat) ||
                             (isBlind && seatDevice(serverSeat + kPartnerOffset));
        if (!move || !mayMove || !IsInRange(*move) || !table->IsLawfulMove(seat, *move)) {
            engine::Log::Warning("A move that may not be made was dropped: turn {} from {}.", turnCounter,
                                 candidate.sender);
            continue;
        }
        GameDataMessage counted = candidate.data;
        counted.moves = {text};
        lastMessageId = std::max(lastMessageId, counted.messageId);
        gameData[turnCounter] = std::move(counted);
        countedSenders[turnCounter] = candidate.sender;
        return true;
    }
    return false;
}

void MultiplayerDataController::JudgeWaitingMoves() {
    const auto found = waitingMoves.find(turnCounter);
    if (found != waitingMoves.end()) {
        for (const Candidate& candidate : found->second) {
            if (Judge(candidate)) {
                break;
            }
        }
    }
    std::erase_if(waitingMoves, [this](const auto& entry) { return entry.first <= turnCounter; });
}

bool MultiplayerDataController::EnableTurn() {
    turnCounter = std::max(turnCounter, 0) + 1;
    playedCards.clear();
    JudgeWaitingMoves();
    OnlinePlayerData* entry = table ? SeatEntry(table->PlayerIndex()) : nullptr;
    const bool localSeat = table && table->PlayerIndex() == 0;
    const auto counted = gameData.find(turnCounter);
    if (counted != gameData.end() && localSeat && !IsMaster()) {
        // The master moved for this device's player before its own turn came here; a partner's blind
        // answer is the partnership's own.
        if (MovedByOtherThanThisSeat(turnCounter)) {
            MarkLocalSeatTakenOver();
        }
        return false;
    }
    if (entry && entry->isTimedOut) {
        entry->isTimedOut = false;
        entry->isBot = !entry->isConnected;
    }
    return true;
}

void MultiplayerDataController::MarkLocalSeatTakenOver() {
    engine::Log::Warning("Trying to overwrite existing data.");
    if (OnlinePlayerData* entry = table ? SeatEntry(table->PlayerIndex()) : nullptr) {
        entry->isTimedOut = true;
        entry->isBot = true;
    }
}

// Whether the counted move of the turn came from elsewhere than this device's seat: a take-over, unless it
// is a blind answer from the partner, which is the partnership's own.
bool MultiplayerDataController::MovedByOtherThanThisSeat(int turn) const {
    const auto sender = countedSenders.find(turn);
    const auto counted = gameData.find(turn);
    if (sender == countedSenders.end() || counted == gameData.end() || counted->second.moves.empty()) {
        return true;
    }
    const auto isSeatOf = [&](int localSeat) {
        const OnlinePlayerData* entry = SeatEntry(localSeat);
        return entry && !IsComputerRecord(entry->userId) && entry->userId == sender->second;
    };
    const auto move = ReadMoveText(counted->second.moves.front());
    const bool blind = move && std::holds_alternative<BlindMove>(*move);
    return !isSeatOf(0) && !(blind && isSeatOf(kPartnerOffset));
}

void MultiplayerDataController::AskForDiscard() {
    isGameParsing = false;
    if (!loopStarted && gameData.contains(GameDataMessage::kStartTurn)) {
        StartFromStartMessage();
        return;
    }
    if (gameData.contains(turnCounter)) {
        CheckForCurrentTurnAndPlayCards();
    } else {
        AskForMissingGameData(false);
    }
}

bool MultiplayerDataController::CheckIfCanPlayCard() {
    if (IsMaster() || !gameData.contains(turnCounter) || turnCounter <= 0 || !table ||
        table->PlayerIndex() != 0) {
        return true;
    }
    MarkLocalSeatTakenOver();
    return false;
}

bool MultiplayerDataController::PlayCard(const std::string& card) {
    if (!table) {
        return false;
    }
    if (gameData.contains(turnCounter)) {
        if (!IsMaster() && turnCounter > 0 && table->PlayerIndex() == 0 &&
            MovedByOtherThanThisSeat(turnCounter)) {
            MarkLocalSeatTakenOver();
        }
        return false;
    }
    turnCounter = std::max(turnCounter, 0);
    // Ids no longer decide which move counts, but run on the wire as they always have: the sender's count,
    // grown by this message, plus one.
    ++lastMessageId;
    GameDataMessage message = MakeGameData({card});
    if (IsMaster()) {
        fullData = "";
    }
    // Alone in the room nobody else can move first, and the relay sends the move to nobody.
    if (transport.GetPlayersCountInCurrentRoom() <= 1) {
        gameData[turnCounter] = message;
        countedSenders[turnCounter] = transport.UserId;
        playedCards.push_back(card);
        isGameParsing = true;
        return true;
    }
    transport.SendGameData(message.ToMap());
    return false;
}

// Hands the turn's counted move to the seat, once, when the game is ready for it.
void MultiplayerDataController::CheckForCurrentTurnAndPlayCards() {
    const auto counted = gameData.find(turnCounter);
    if (isGameParsing || counted == gameData.end() || !playedCards.empty() || !table ||
        table->PlayerIndex() < 0) {
        return;
    }
    const GameDataMessage& data = counted->second;
    engine::Log::Info("Parsing: turn {}, seat {}, {}", data.turn, data.seat, data.moves.front());
    // Devices draw from the dealing generator only where they decide for a computer seat: the counted
    // move's seed brings every device back to the same draws.
    PseudoRandom::SetSeed(data.seed);
    isGameParsing = true;
    playedCards.push_back(data.moves.front());
    if (IsMaster()) {
        fullData = "";
    }
    table->PlayMove(table->PlayerIndex(), data.moves.front());
}

void MultiplayerDataController::ResetData() {
    lastMessageId = 0;
    // A turn of the last game says nothing of this one's: no turn of it is missing.
    lastRecievedTurn = 0;
    gameData.clear();
    countedSenders.clear();
    waitingMoves.clear();
    playedCards.clear();
    fullData.reset();
    turnCounter = -1;
    isGameParsing = true;
    loopStarted = false;
    askedForTurn = 0;
    for (OnlinePlayerData& entry : OnlinePlayers) {
        entry.hasAskedForPlayAgain = false;
    }
}

}  // namespace spades
