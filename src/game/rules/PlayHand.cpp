/*
 * Charges the bids and plays of one hand to partnerships, through the seat-to-team table filled at
 * construction.
 */
#include "game/rules/PlayHand.h"

#include "game/rules/VkPlayer.h"

namespace spades {

PlayHand::PlayHand(int dealer, std::span<const Team> teams) : Dealer(dealer) {
    // Seats in no team keep kNoTeam, so they match neither partnership.
    seatTeams.fill(VkPlayer::kNoTeam);
    for (const Team& team : teams) {
        for (int seat : team.Members) {
            seatTeams[seat] = team.TeamID;
        }
    }
}

Bid PlayHand::GetBidForTeam(int team) const {
    Bid total;
    for (const Bid& bid : Bids) {
        if (TeamOf(bid.player) == team) {
            total.bid += bid.bid;
            total.possibles += bid.possibles;
            // Overwritten, not combined: a blind bid followed by the partner's ordinary one leaves
            // the total not blind.
            total.isBlindBid = bid.isBlindBid;
        }
    }
    return total;
}

bool PlayHand::HasTeamRenegged(int team) const {
    for (const PlayBook& book : Books) {
        for (const PlayCard& play : book.Plays) {
            if (play.isRenege && TeamOf(play.player) == team) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace spades
