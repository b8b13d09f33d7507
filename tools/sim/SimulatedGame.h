#pragma once
// Four computer seats playing hand after hand over the table's own rules: the deal from the shared
// generator, blind bids, bids, thirteen books and the score. Scores and bags carry on; the target
// stops nothing.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/rules/HouseRules.h"
#include "game/rules/RulesEngine.h"

namespace spades::sim {

// What one hand leaves behind, as the simulator reports it.
struct HandRecord {
    int dealer = 0;
    std::array<std::vector<int>, CardConstants::NUM_PLAYERS> cards;
    std::array<BidChoice, CardConstants::NUM_PLAYERS> bids{};
    std::vector<int> plays;
    std::array<int, PlayHand::kTeams> books{};
    std::array<int, PlayHand::kTeams> score{};
    std::array<int, PlayHand::kTeams> bags{};

    std::string ToJson() const;
};

class SimulatedGame {
public:
    // `blind` is the total a partnership bids blind whenever the rules let it; 0 never bids blind.
    SimulatedGame(const HouseRules& rules, int handOrder, int blind);

    // Plays the next hand; with a record, fills it in.
    void PlayNextHand(HandRecord* record);

    const RulesEngine& Rules() const { return game; }

private:
    void DealUntilEverySeatHasATrump(int dealer);
    void BlindBiddingProcess();
    void CollectBids(int dealer);
    void PlayOneBook();
    void Record(HandRecord& record, int dealer) const;

    const HouseRules& rules;
    int handOrder;
    int blind;
    RulesEngine game;
    std::int64_t handsPlayed = 0;
    bool firstHand = true;
    std::array<std::vector<int>, CardConstants::NUM_PLAYERS> dealt;
};

}  // namespace spades::sim
