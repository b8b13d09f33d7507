#pragma once
// The game screen: the table on screen and the running game behind it. It keeps the game's state and
// rules (its plain base), runs the game loop with its blind-bid, bidding and trick-play turns, ends the
// game, and counts down the power clock. One exists per game.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Object.h"
#include "engine/Sequence.h"
#include "game/loop/GameController.h"
#include "game/loop/OnlineGameTable.h"
#include "game/loop/TableScene.h"
#include "game/rules/RulesEngine.h"
#include "multiplayer/MultiplayerDataController.h"
#include "ui/BaseUI.h"
#include "ui/IAnimatedScreen.h"

namespace spades {

class PlayerInfo;

class GameSimulation : public BaseUI<GameSimulation>, public IAnimatedScreen, public RulesEngine {
public:
    static constexpr auto kTemplate = "Prefabs/Game/GameSimulation";

    // What the game screen learns from outside the table.
    struct Outside {
        std::function<bool()> isMultiplayer;  // the running game is an online game
        std::function<int()> handOrder;       // the local player's hand-order setting
        std::function<bool()> setBook;        // the player wants the "SET BOOK!" announcements
        // A location game's "PLAY AGAIN?": the locations reopen on the location just played.
        std::function<void()> playLocationAgain;
        // The online game this screen plays; none is the running one.
        std::function<MultiplayerDataController*()> online;
    };

    static constexpr int kAvatarCount = 29;
    static constexpr float kMessageSeconds = 3;
    static constexpr float kLongMessageSeconds = 5;
    static constexpr float kBidPauseSeconds = 1;
    static constexpr float kAdjustSeconds = 15;
    static constexpr float kSpadesBrokenDelay = 0.2f;
    static constexpr int kMisbidTotal = 10;
    static constexpr int kMisbidPenalty = 25;
    static constexpr int kFirstHandBoardScore = 40;
    static constexpr int kTimeOutsToEndGame = 3;
    static constexpr int kTimeOutCost = 300;
    static constexpr int kStreakToLeave = 3;

    // Makes the table of a new screen once its template is in place.
    using TableMaker = std::function<std::unique_ptr<TableScene>(GameSimulation& screen)>;

    GameSimulation(TableMaker makeTable, Outside outside = {});
    ~GameSimulation() override;

    // The running game screen; a new one from its template when there is none. The caller sets the
    // game up with Init in the same frame.
    static engine::Ref<GameSimulation> ShowUI(Outside outside = {});
    // Readies the table to open without a wait, for a screen that waits for the player: its templates
    // compile in the background, and a hidden line in each of its type sizes loads them for as long as
    // `holder` lives.
    static void GetReady(engine::Object& holder);

    // A new game for the local player (none plays as "Player 1") under the given rule book (none
    // plays to 250).
    void Init(const PlayerInfo* player, std::unique_ptr<IRuleBook> ruleBook);

    // Runs across games.
    static inline int WinStreak = 0;
    static inline bool WinStreakUsORThem = false;  // the streak is the local team's
    static inline bool winStreakInfoPopupShown = false;
    static inline int MultiplayerFreezeWaitTime = 60;
    // Opens the rematch screen; the program sets it, since that screen is built over this one.
    static inline std::function<void()> ShowPlayAgain;
    // Shows a city's background behind the table; the program sets it, since the cities' screens are
    // built over this one.
    static inline std::function<void(int location)> ShowLocationBackground;

    // The screen's life: the screen stack runs these when it shows and hides the screen.
    engine::Sequence ShowScreen() override;
    engine::Sequence HideScreen() override;
    bool StaysActiveUnderOthers() const override { return true; }
    void StartGame();
    void StartGameLoop();
    void UpdateHeader(bool isBiddingOver);
    engine::Sequence ShowMessage(std::string message, TableScene::Sound sfx);
    // A notice of the online game over the table, which closes itself.
    void ShowNotice(std::string title, std::string message);
    engine::Sequence ShowHouseRules();
    void FillPlayerData();
    void ShowHands();

    // The end of the game, leaving and playing again.
    engine::Sequence ManageGameOver(bool bostonActivated);
    void EndGameLoop();
    void ForceGameOver(bool isWin, std::string causedReason);
    void IncreaseTimedOutCounter(int seat);
    void ExitButtonPressed();
    void PauseButtonPressed();
    void PlayAgainButtonPressed();
    void PlayAgainMultiplayer();

    // The turns, which the game loop runs in order.
    engine::Sequence BlindBiddingProcess();
    engine::Sequence StartBiddingProcess();
    engine::Sequence PlayerBid(int seat, int index);
    engine::Sequence AdjustPlayerBid(Bid teamBid, Bid opBid);
    engine::Sequence StartCardPlayingProcess(int leadPlayer);
    engine::Sequence PlayerPlayCard(int seat);

    bool IsMultiplayer() const;
    // The online game of this screen; none alone.
    MultiplayerDataController* Online() const;
    // Whether the seat may make this move in the online turn now running.
    bool IsLawfulOnlineMove(int seat, const Move& move) const;
    TableScene& Table() { return *table; }
    const Outside& Settings() const { return outside; }
    GameController& Controller() { return controller; }
    int AvatarOf(int seat) const { return avatars[seat]; }

    // The screen's state.
    bool startAnimation = false;
    bool IsPowerClock = false;
    float PowerClockTimer = 0;
    double ClockStartTime = 0;
    bool runTimer = false;
    int AdsWatched = 0;
    engine::SequenceHandle MainGameLoop;

    // The end of the game.
    double pauseStartTime = 0;
    bool isGameOver = false;
    bool playerWin = false;
    // Test switches of the screen: the local team, or the other, wins after the next hand.
    bool autoWin = false;
    bool autoLose = false;
    int loserDifferenceScore = 0;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;
    void OnButtonPressed(const std::string& name) override;

private:
    // Requests are named before they are awaited: GCC 12 destroys a braced temporary written inside a
    // co_await twice.

    // What a remote turn waits for.
    enum class Awaited { Blind, Bid, Card };

    // The game loop.
    engine::Sequence GameLoop();
    engine::Sequence ExplainWinStreak();
    void StartFirstHand();
    void StartHand();
    engine::Sequence DealUntilEverySeatHasATrump();
    engine::Sequence ShowCardsAndSayPlay();
    bool IsOpenFirstHand() const;
    engine::Sequence OpenFirstHand();
    engine::Sequence CollectBids();
    bool IsMisbid() const;
    engine::Sequence ThrowInHand();
    void EndBidding();
    bool AnySeatHoldsCards() const;
    engine::Sequence PlayOneBook();
    engine::Sequence AnnounceRenege();
    engine::Sequence AnnounceDoubleSet();
    engine::Sequence AnnounceSetBook();
    engine::Sequence FinishHand();
    engine::Sequence AnnounceBoston();
    void ApplyTestSwitches();
    bool FirstHandBoardEndsGame() const;
    engine::Sequence ShowHandResults();
    engine::Sequence Announce(std::string title, std::string message, TableScene::Sound sound);
    void ShowDealer();
    void ShowTargetLabel();
    // A popup's answer that acts on this game, and does nothing once the game screen is gone: a popup
    // destroyed with the screen (the player quits, say) still runs the answer it was given.
    std::function<void()> WhileTheTableStands(void (GameSimulation::*action)());

    // The turns.
    bool ComputerMovesHere(int seat) const;
    bool HasBlindBid(int seat) const;
    engine::Sequence AwaitRemoteMove(int seat, Awaited awaited, bool* computerMoves);
    // Online turns.
    void BeginOnlineTurn(Awaited awaited);
    bool LocalSeatTakenOver() const;
    bool ComputerMovesOnline(int seat) const;
    int OnlineBlindTeam() const;
    int OnlineDecidingSeat(int team) const;
    std::string ComputerMoveText(int seat, Awaited awaited);
    engine::Sequence OnlineTurn(int seat, Awaited awaited);
    engine::Sequence SettleOnlineMove(int seat, Awaited awaited, std::string moveText);
    engine::Sequence SendMove(int seat, Awaited awaited, std::string moveText, bool* computerMoves);
    engine::Sequence AwaitCountedMove(int seat, Awaited awaited, bool* computerMoves);
    void StartOnlineGame();
    void ShowOnlineTableSkin();
    bool MoveArrived(Awaited awaited) const;
    void ClearAwaited(Awaited awaited);
    engine::Sequence DecideBlindHere(int team, int* amount);
    engine::Sequence LocalBid(int seat, int index);
    void ComputerBid(int seat);
    void SplitTeamBid(int team, int total, bool isBlind);
    engine::Sequence LocalPlayCard(int seat);
    engine::Sequence ComputerPlayCard(int seat);
    engine::Sequence LandCard(int seat, int card, engine::Vec3 start);
    engine::Sequence PlayCountedCard(int seat, engine::Vec3 start);
    engine::Sequence CheckSpadesBroken(int card);
    void AbandonTurn();

    // The end of the game.
    int CoinsForWin(bool bostonActivated) const;
    void KeepWinStreak(bool won);
    std::string PayTheWin(int& coins);
    void CountTheWin(int coins);
    engine::Sequence ShowGameResult(int difference);
    engine::Sequence ShowOwnWinStreak();
    engine::Sequence ShowEarnedGoals();
    // An interstitial at one of the table's placements, named for a game alone and for an online game.
    void AskForInterstitial(const char* alone, const char* online) const;
    void OfferAnotherGame();
    void OfferRematch();
    void PlayLocationAgain();

    // The screen.
    TableScene::Header MakeHeader(bool isBiddingOver) const;
    std::string TargetText() const;
    void SetUpPowerClock();
    void ShowRoomsLocation();

    TableMaker makeTable;
    std::unique_ptr<TableScene> table;
    Outside outside;
    GameController controller{*this};
    OnlineGameTable onlineTable{*this};
    // The online game the table is attached to, which it leaves when the screen goes, even once the game
    // has gone on alone after a lost connection.
    engine::Ref<MultiplayerDataController> attachedTo;
    // The kind of the online turn now running, which a received move is judged against.
    Awaited onlineTurn = Awaited::Card;
    engine::SequenceHandle timeOut;
    std::array<int, CardConstants::NUM_PLAYERS> avatars{};

    // The game loop's own state for one game.
    int dealerIndex = -1;
    bool firstHand = true;
    bool bostonWon = false;
    bool doubleSetShown = false;
    bool setBookShown = false;
    int bagsBefore = 0;
    bool gameLoopStarted = false;
    // Where this game stands in the deal's sequence: taken from the generator when the loop starts (online,
    // from the master's seed) and carried from deal to deal, so that games side by side in one process,
    // as the tests' devices are, each deal as a device of its own would.
    std::int32_t dealPosition = 0;
    // The local player's confirmed card in the running turn, or none.
    int selectedCard = CardConstants::NOT_A_CARD;
    engine::SequenceHandle confirmation;
};

}  // namespace spades
