#pragma once
// One hand: its dealer, bids and books, and what each partnership earned in it.

#include <array>
#include <span>
#include <vector>

#include "game/rules/Bid.h"
#include "game/rules/BookScore.h"
#include "game/rules/CardConstants.h"
#include "game/rules/HandScore.h"
#include "game/rules/PlayBook.h"
#include "game/rules/Team.h"

namespace spades {

struct PlayHand {
    static constexpr int kTeams = 2;

    // The partnerships are noted as they stand, so that a bid or a play is charged to its seat's team.
    PlayHand(int dealer, std::span<const Team> teams);

    bool IsScoreCalculated = false;
    int Dealer;
    std::vector<Bid> Bids;                       // at most one a seat
    std::vector<PlayBook> Books;                 // the last is the book in play
    std::array<BookScore, kTeams> BookScores{};  // by TeamID
    std::array<HandScore, kTeams> HandScores{};

    void AddBid(const Bid& bid) { Bids.push_back(bid); }
    void AddBook(const PlayBook& book) { Books.push_back(book); }
    int GetBagsForTeam(int team) const { return HandScores[team].bags; }
    // The partnership's bid and possibles summed; blind when the last of its bids is.
    Bid GetBidForTeam(int team) const;
    bool HasTeamRenegged(int team) const;
    int TeamOf(int seat) const { return seatTeams[seat]; }

private:
    std::array<int, CardConstants::NUM_PLAYERS> seatTeams;
};

}  // namespace spades
