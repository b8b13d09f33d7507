#pragma once
// Joins the economy's models and the player's account: what the economy tells the account (changes to
// send, location wins, last week's mayors, the loaded table catalogue), and the catalogue's prize tables
// with their grant for the leaderboards.

#include "services/CloudLeaderboardHandler.h"

namespace spades {

class EconomyLink {
public:
    // Connects the economy to the account services of this run; they are looked up at each call, so
    // the link holds nothing that can dangle.
    static void Connect();
    // The catalogue's prize tables of an event, and their grant.
    static CloudLeaderboardHandler::Prizes CataloguePrizes();
};

}  // namespace spades
