#pragma once
// The online game on this device: whether the coming game is online, the roster of four seats that the
// master builds and publishes, the numbering that puts this device's player at seat 0, who moves for
// which seat, the turns that travel as game data, the take-over of a silent seat, the ending of a game
// that can't go on, and the rematch requests.
//
// The game screen drives it through its turns (see OnlineTable.h): for every turn EnableTurn once the
// seat to move is set; for a move made here PlayCard, which answers true when the move may be recorded
// at once (this device is alone in the room) and false when the turn must wait for it to come back:
// in the relay's order the first lawful move of a turn counts on every device, the sender's own
// included; AskForDiscard whenever it waits for a move, which then arrives through OnlineTable::PlayMove;
// and TimeOut, run on the game screen, once a remote seat's wait has run out.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "engine/Sequence.h"
#include "game/rules/HouseRules.h"
#include "multiplayer/GameDataMessage.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/OnlinePlayerData.h"
#include "multiplayer/OnlineTable.h"

namespace spades {

// One invitation slot of a private room, as its host's roster reads it.
struct RoomSlot {
    std::string userId;  // empty when nobody holds it; "BOT" for a computer seat put there
    PlayerInfo profile;
};

class MultiplayerDataController : public engine::Object {
public:
    using Json = nlohmann::ordered_json;
    using RosterCallback = std::function<void(const std::vector<OnlinePlayerData>&)>;

    static constexpr int kSeats = 4;
    static constexpr double kTakeOverSeconds = 7.0;
    static constexpr double kConnectDelay = 0.1;
    static constexpr double kForcedConnectDelay = 1.0;
    static constexpr auto kBotSlotId = "BOT";

    explicit MultiplayerDataController(MultiplayerHandler& transport);
    ~MultiplayerDataController() override;

    // The controller of the running game: the one made last, while it exists.
    static MultiplayerDataController* Instance();

    bool IsMultiplayer = false;
    // The roster in the master's seat order: entry 0 is the master's seat.
    std::vector<OnlinePlayerData> OnlinePlayers;
    std::vector<OnlinePlayerData> BotPlayers;
    static inline int MatchMakingTimeTaken = 0;
    RosterCallback OnlinePlayersUpdateCallback;

    MultiplayerHandler& Transport() { return transport; }

    // The game screen attaches its table for as long as it exists.
    void AttachTable(OnlineTable& table);
    void DetachTable(const OnlineTable& table);
    bool HasGame() const { return table != nullptr; }

    bool IsMaster() const;

    // The roster.
    void SendOnlinePlayerData(const std::string& partnerId);
    void SendOnlinePlayerData(const std::array<RoomSlot, 3>& slots);
    void GenerateOnlinePlayerData(const std::string& partnerId);
    void GenerateOnlinePlayerData(const std::array<RoomSlot, 3>& slots);
    int GetMasterIndex() const;
    int GetServerIndex(int playerIndex) const;
    int GetLocalIndex(int serverIndex) const;
    // The roster entry of a seat of this device; none when the roster has no such seat.
    OnlinePlayerData* SeatEntry(int localSeat);
    const OnlinePlayerData* SeatEntry(int localSeat) const;
    // Whether this device sends the moves of the seat: its own seat while not taken over, and on the
    // master every computer-played seat.
    bool CanSendCardOnServer(int localSeat) const;
    // Whether the seat counts as a person when the seat that decides a blind bid is chosen: a seat taken
    // over after a time-out still does, since only some devices know of the take-over.
    bool CountsAsHumanForBlind(int localSeat) const;
    // Makes `callback` the one roster callback, and calls it at once with a roster there is.
    void SetProfiles(RosterCallback callback);
    static std::string GetGameType() { return "Spades"; }
    // The location (1 to 4) whose background an online table shows, the same on every device of the room
    // since it comes from the room's name; -1 for none, and always alone or outside a room.
    int GetRandomLocation() const;
    void ConnectToServer(bool forcedReConnect);
    void SentChatEmoticon(int player, int id, bool isEmotiOrMessage);

    // The room type.
    static std::string GetDefaultRoomType();
    static std::string GetCurrentRoomType(const HouseRules& saved);
    // Reads a room type into the active rule set; false, and nothing changed, for a malformed one.
    static bool SetRoomProperties(const std::string& roomType);

    // The turns.
    void StartGame();
    bool EnableTurn();
    void AskForDiscard();
    bool CheckIfCanPlayCard();
    bool PlayCard(const std::string& card);
    // Grows whenever the master leaves the room or this device loses the relay: a wait for a move with no
    // deadline of its own ends then, and the turn goes to the time-out.
    int Interruptions() const { return transport.MasterDepartures + disconnections; }

    // Time-outs, the rematch and the end of online play.
    engine::Sequence TimeOut();
    void AskForPlayAgain();
    void ResetData();
    void Disconnect();
    // Entering a lobby or a private room starts afresh: no master, roster or turns of a room before.
    void ForgetLastRoom();

    // What the turns have reached; for the tests and the log.
    int TurnCounter() const { return turnCounter; }
    const std::map<int, GameDataMessage>& CountedTurns() const { return gameData; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A move that arrived before its turn came: it is judged then.
    struct Candidate {
        std::string sender;
        bool fromMaster = false;  // judged on arrival, against the master of that moment
        GameDataMessage data;
    };

    // The roster.
    void GenerateBotOnlineData();
    OnlinePlayerData OwnEntry() const;
    Json GetConvertedOnlineProfileData() const;
    void ParseOnlineProfileData(const Json& data);
    bool KeepsSeatsOf(const std::vector<OnlinePlayerData>& received) const;
    void NumberFromLocalEntry();
    bool IsPlayerLocal(const OnlinePlayerData& entry) const;
    bool HasLocalEntry() const;
    bool IsComputerRecord(const std::string& userId) const;
    bool MayBecomeMaster(const std::string& userId) const;
    void ReceiveChatEmoticon(const std::string& sender, const Json& data);

    // The turns.
    void ReceiveDataFromServer(const std::string& sender, bool fromMaster, const Json& data);
    void ReceiveStart(bool fromMaster, const GameDataMessage& start);
    void StartFromStartMessage();
    void BeginAsMaster();
    engine::Sequence WaitForStart();
    bool Judge(const Candidate& candidate);
    void JudgeWaitingMoves();
    void CheckForCurrentTurnAndPlayCards();
    void AskForMissingGameData(bool waitRanOut);
    void UserAskedForGameData(const std::string& user, const Json& data);
    void RequestedGameDataReceived(const Json& data);
    void MarkLocalSeatTakenOver();
    bool MovedByOtherThanThisSeat(int turn) const;
    GameDataMessage MakeGameData(std::vector<std::string> moves) const;
    engine::Sequence SendFullGameDataWhenReady(std::string user);

    // Time-outs and departures.
    void OnPlayerJoinedOrLeft(const std::string& player, bool isJoinedOrLeft);
    void OnDeviceDisconnected();
    void OnPlayAgainEvent(const Json& data);
    engine::Sequence Connect(bool forcedReConnect);

    MultiplayerHandler& transport;
    OnlineTable* table = nullptr;
    int disconnections = 0;

    int lastMessageId = 0;
    int lastRecievedTurn = 0;
    // The counted move of every turn decided here, by turn, as its message with that one move; the start
    // message under its own turn number.
    std::map<int, GameDataMessage> gameData;
    // Who sent the counted move of each turn.
    std::map<int, std::string> countedSenders;
    std::map<int, std::vector<Candidate>> waitingMoves;
    std::vector<std::string> playedCards;
    int turnCounter = -1;
    bool isGameParsing = true;
    // "" once the master has sent or applied a move since the last reset; none before.
    std::optional<std::string> fullData;
    bool loopStarted = false;
    int askedForTurn = 0;
    engine::SequenceHandle startWait;
};

}  // namespace spades
