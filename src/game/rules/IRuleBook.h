#pragma once
// What a game asks of its rule book: the score of each book and hand, and the switches it was built with.

#include <array>
#include <functional>
#include <span>

#include "game/rules/PlayHand.h"
#include "game/rules/Team.h"
#include "game/rules/VkPlayer.h"

namespace spades {

class IRuleBook {
public:
    using TeamBags = std::array<int, PlayHand::kTeams>;

    // Goals the local partnership earns while a hand is scored.
    struct Goals {
        std::function<void(int bid)> blindBid;
        std::function<void()> tenForTwo;
    };

    virtual ~IRuleBook() = default;

    virtual void SetGoals(Goals goals) = 0;

    // Credits a completed book to its winner's side and charges its reneges; returns each side's bags
    // so far.
    virtual TeamBags ScoreBook(PlayHand& hand, const PlayBook& book) = 0;
    // Turns the hand's books and bids into each partnership's points, bags and penalties, once.
    virtual void ScoreHand(PlayHand& hand, std::span<Team> teams, std::span<const VkPlayer> players,
                           bool isFirstRound, bool isCompleted) = 0;
    virtual bool GetIsDiamondDueceHigh() const = 0;
    virtual int GetScoreTarget() const = 0;
    virtual bool GetCanSpadesLead() const = 0;
    virtual bool GetUseBags() const = 0;
    virtual void SetUseBags(bool useBags) = 0;
};

}  // namespace spades
