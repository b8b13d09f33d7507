#pragma once
// What the rules engine asks of the computer player and tells it: bids and cards for its seats, and
// every bid, play and completed book of the game, so that its bookkeeping follows the hand.

#include "game/rules/PlayBook.h"
#include "game/rules/PlayHand.h"

namespace spades {

struct BidChoice {
    int bid = 0;
    int possibles = 0;
};

class IComputerPlayer {
public:
    virtual ~IComputerPlayer() = default;

    // A new hand: the book counters start again and no seat is known void.
    virtual void StartHand() = 0;
    virtual void SetPlayerBid(int seat, int bid) = 0;
    virtual BidChoice GenerateBidForHand(int seat, const PlayHand& hand) = 0;
    // The card for the seat, or -1 when it holds none.
    virtual int GenerateCardPlay(int seat) = 0;
    virtual void EvaluateCardPlayForAI(const PlayBook& book, int seat) = 0;
    virtual void EvaluateBookForAI(const PlayBook& book) = 0;
    // Refreshes the card statistics from the seat's point of view.
    virtual void UpdateStats(int seat) = 0;
};

}  // namespace spades
