#pragma once
// The state of a running game and the answers of its rules: seats and partnerships, hands and books,
// the deal, bids, whether a card may be played and whether it reneges, and who wins a book. The game
// screen drives it; the computer player queries it; what it needs from outside is handed in.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/CardSorter.h"
#include "game/rules/HouseRules.h"
#include "game/rules/IComputerPlayer.h"
#include "game/rules/IRuleBook.h"
#include "game/rules/MoveText.h"
#include "game/rules/PlayErr.h"
#include "game/rules/PlayHand.h"
#include "game/rules/Team.h"
#include "game/rules/VkPlayer.h"

namespace spades {

// What the game knows of the local player when it sets up seat 0.
struct SeatProfile {
    std::string displayName;
    bool usesOtherImage = false;
    std::string imageUrl;
};

class RulesEngine {
public:
    // Everything the rules need from the rest of the game, and what they report to it.
    struct Outside {
        std::function<int()> handOrder;            // the local player's hand-order setting
        std::function<bool()> isOnline;            // an online game records every card it receives
        std::function<void(int card)> winnerCard;  // the local seat won a book with a card of the led suit
        std::function<void(int seat, int bid, int possibles)> bidShown;  // a remote seat's bid arrived
        std::function<void(const std::string& line)> log;
    };
    using ComputerPlayerFactory = std::function<std::unique_ptr<IComputerPlayer>(RulesEngine&)>;

    // The seat of the player at this device, and the two partnerships: the local player's first.
    static constexpr int kLocalSeat = 0;
    static constexpr int kUs = 0;
    static constexpr int kThem = 1;
    static constexpr int kNoSeat = -1;
    static constexpr int kNoTeam = -1;
    static constexpr int kNoMove = -1;
    static constexpr int kDefaultTarget = 250;
    static constexpr float MaxBettingTime = 15.0f;  // seconds of a human turn
    static constexpr float AIWaitTime = 2.0f;       // after a book has been cleared away
    static constexpr float AIWaitPlayCardTime = 2.0f;
    static constexpr float AIWaitBookTime = 2.0f;

    explicit RulesEngine(Outside outside = {}, const HouseRules& houseRules = ActiveHouseRules());

    // A new game: seat 0 for the local player, three computer seats, two partnerships. With no rule
    // book the game plays to 250 with spades unbroken and the deuce of diamonds low.
    void Init(const std::optional<SeatProfile>& player, std::unique_ptr<IRuleBook> ruleBook,
              const ComputerPlayerFactory& makeComputer = {});

    // Structure of a hand.
    PlayHand InitNewHand(int dealer) const;
    PlayBook InitNewBook(int leadPlayer) const { return PlayBook(leadPlayer); }
    // Starts the next hand for a dealer: spades unbroken unless the rule book lets them lead, a new
    // hand led by the seat after the dealer, and the computer player's view of the hand cleared.
    void StartNewHand(int dealer);
    void DealCards(int dealer);
    void StartNextBook(int leadPlayer);

    // Bids and remote moves.
    void AddBidForPlayer(int seat, int bid, bool isBlindBid, int possibles);
    void ShowActivePlayerBid(int seat, int bid, int possibles);
    void ReceiveMoveText(int seat, std::string_view text);

    // The rules.
    // The partnership that may bid blind in this hand, testing `firstTeam` first when both may.
    int GetLosingTeamToBlindBid(int firstTeam = 0) const;
    int GetPlayerWithNoSpades() const;
    bool IsGameOver() const;
    PlayErr IsCardValidToPlay(int seat, int card, bool forceAI) const;
    bool IsCardRenege(int seat, int card) const;
    PlayErr DoPlayCard(int seat, int card);
    int DoPlayCardAI(int seat);
    // Whether a card that has just landed breaks spades: a trump played while they are unbroken, unless
    // the book was led by a reneging trump or this card reneged.
    bool PlayBreaksSpades(int card) const;
    PlayErr CompleteBook();
    void SetCurrentBookWinner(int seat);
    // Who leads after the book just completed: its winner, unless the winner reneged in it.
    int NextLeaderAfterBook() const;
    void UpdateStats(int seat);

    // Queries.
    PlayHand* GetCurrentHand();
    const PlayHand* GetCurrentHand() const;
    PlayBook* GetCurrentBook();
    const PlayBook* GetCurrentBook() const;
    std::vector<VkPlayer>& GetPlayers() { return players; }
    const std::vector<VkPlayer>& GetPlayers() const { return players; }
    int GetNumberOfPlayers() const { return static_cast<int>(players.size()); }
    int GetOposingTeam(int forTeam) const;
    bool PlayerHasSuit(int seat, int suit) const;
    bool GetAreSpadesBroken() const { return spadesBroken; }
    bool DoesUseWildCards() const { return true; }
    int HandsPlayed() const { return static_cast<int>(playHands.size()); }
    IRuleBook& RuleBook() { return *ruleBook; }
    const IRuleBook& RuleBook() const { return *ruleBook; }
    IComputerPlayer* Computer() { return AIEngine.get(); }
    const HouseRules& ActiveRules() const { return houseRules; }

    // The game's state, which the loop and the turns read and write.
    std::vector<VkPlayer> players;
    std::vector<Team> teams;
    std::unique_ptr<IRuleBook> ruleBook;
    bool spadesBroken = false;
    std::vector<PlayHand> playHands;
    std::vector<int> PlayedCards;  // every card played in the current hand, in order
    std::unique_ptr<IComputerPlayer> AIEngine;
    int blindReceived = kNoMove;
    bool bidReceived = false;
    int cardPlayed = kNoMove;
    bool performTimeoutAction = false;

private:
    void AssignToTeam(int seat, int team);
    bool IsOnline() const { return outside.isOnline && outside.isOnline(); }
    void Log(const std::string& line) const;

    Outside outside;
    const HouseRules& houseRules;
    CardSorter sorter;
};

}  // namespace spades
