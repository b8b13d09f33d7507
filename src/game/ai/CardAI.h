#pragma once
// The computer player of one game: the bid and the card of a computer seat, or of a person whose turn
// ran out, from its own cards, the cards played so far and its bookkeeping of bids and books.
// Players know these opponents by their habits, so every choice here is deterministic and exact.

#include <array>
#include <vector>

#include "game/ai/CardStats.h"
#include "game/ai/SuitLists.h"
#include "game/rules/IComputerPlayer.h"
#include "game/rules/RulesEngine.h"

namespace spades {

class CardAI : public IComputerPlayer {
public:
    static constexpr int TRACKED_HIGH_CARDS = 4;
    static constexpr int kNone = -1;

    explicit CardAI(RulesEngine& game);

    void Reset();

    // What the game tells it and asks of it.
    void StartHand() override;
    void SetPlayerBid(int seat, int bid) override { playerBid[seat] = bid; }
    BidChoice GenerateBidForHand(int seat, const PlayHand& hand) override;
    int GenerateCardPlay(int seat) override;
    void EvaluateCardPlayForAI(const PlayBook& book, int seat) override;
    void EvaluateBookForAI(const PlayBook& book) override;
    void UpdateStats(int seat) override;

    int GetEstimatedRemainingBooks(int seat) const;
    int GetPlayerBid(int seat) const { return playerBid[seat]; }
    int GetPlayerBooks(int seat) const { return booksTaken[seat]; }
    int GetLostBooks(int seat) const { return lostBooks[seat]; }
    int GetFreeBooks(int seat) const { return freeBooks[seat]; }
    const CardStats& Stats() const { return cardStats; }
    CardStats& Stats() { return cardStats; }

private:
    // Leading.
    int GenerateAggresiveLeadCard(int seat, const SuitLists& played, const SuitLists& held) const;
    int GenerateCardPlayOld(int seat);
    void CollectValidCardsForPlay(int seat);
    int GenerateLeadCardPlay(int seat);
    int LeadSideAce();
    int LeadFromShortSuit() const;
    int LeadUnderKingOrQueen();
    bool ShouldTeamSandBag(int team) const;
    int GenerateSandBagPlay(int seat, int pos);

    // Following.
    int GenerateFollowCard(int seat, const SuitLists& played, const SuitLists& held) const;
    bool ShouldTryToWin(int seat, const PlayBook& book, int winningCard, const SuitLists& played,
                        const SuitLists& held) const;
    static int TrumpFallback(const SuitLists& held);

    // Choosing among the valid cards at the lead.
    bool CanValidCardBeatTheBoard(int vindex) const;
    bool CanValidCardLoseTheBoard(int vindex) const;
    int BeatingRun(int from) const;
    int FirstOfBookSuitAfterLead() const;
    int EndOfBookSuitRun(int from) const;
    int LowestWinningCard() const;
    int HighestWinningCard() const;
    int HighestLosingCard() const;
    int FindHighestThreatCard() const;
    int FindLeastValuableCard() const;
    int GenerateCardThreatWeight(int card) const;
    bool CanLaterPlayerWinBook(int seat);
    int LastValidOfGroup(int group) const;

    int Partner(int seat) const;

    RulesEngine& game;
    CardStats cardStats;
    std::array<std::array<int, TRACKED_HIGH_CARDS>, 4> highCards{};
    std::vector<int> booksTaken;
    std::vector<int> lostBooks;
    std::vector<int> freeBooks;
    std::vector<int> playerBid;
    int NUMBER_OF_PLAYERS = 0;

    std::array<int, 16> validCards{};
    int numValidCards = 0;
    std::array<int, 4> myValidSuitCounts{};
    std::array<int, 4> myValidSuitFacePoints{};
    int bookLead = RulesEngine::kNoSeat;
    int bookWinner = RulesEngine::kNoSeat;
    int bookSuit = CardConstants::NOT_A_CARD;
    int bookWinningCard = 0;
    int potentialWinningCard = 0;
};

}  // namespace spades
