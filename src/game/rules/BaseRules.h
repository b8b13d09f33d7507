#pragma once
// The rule book built from the target score and the spades-lead, deuce-order and bags switches; the
// other house rules it scores by are read from the active rule set as each hand is scored.

#include <functional>

#include "game/rules/HouseRules.h"
#include "game/rules/IRuleBook.h"

namespace spades {

class BaseRules : public IRuleBook {
public:
    BaseRules(int scoreTarget, bool canSpadesLead, bool diamondDueceHigh, bool useBags,
              const HouseRules& houseRules = ActiveHouseRules());

    void SetGoals(Goals goals) override;

    TeamBags ScoreBook(PlayHand& hand, const PlayBook& book) override;
    void ScoreHand(PlayHand& hand, std::span<Team> teams, std::span<const VkPlayer> players,
                   bool isFirstRound, bool isCompleted) override;
    bool GetIsDiamondDueceHigh() const override { return diamondDueceHigh; }
    int GetScoreTarget() const override { return scoreTarget; }
    bool GetCanSpadesLead() const override { return canSpadesLead; }
    bool GetUseBags() const override { return UseBags; }
    void SetUseBags(bool useBags) override { UseBags = useBags; }

private:
    struct Outcome;

    Outcome ScoreTeam(PlayHand& hand, Team& team, bool isFirstRound) const;
    void ReportGoals(const Team& team, std::span<const VkPlayer> players, const Outcome& outcome) const;

    int scoreTarget;
    bool canSpadesLead;
    bool diamondDueceHigh;
    bool UseBags;
    const HouseRules& houseRules;
    Goals goals;
};

}  // namespace spades
