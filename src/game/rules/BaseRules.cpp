/*
 * Scores a game in two stages that share the PlayHand. ScoreBook adds up each side's books as they
 * are completed; ScoreHand then weighs those totals against the bids, writes the HandScores and
 * carries score and totalBags forward in each Team. All books must therefore be scored before the
 * hand is.
 */
#include "game/rules/BaseRules.h"

#include <algorithm>
#include <utility>

namespace spades {

namespace {

constexpr int kPointsPerBook = 10;
constexpr int kRenegeBooks = 3;
constexpr int kBostonBooks = 13;
constexpr int kTenForTwoBid = 10;
constexpr int kTenForTwoBonus = 100;
constexpr int kBagsBeforePenalty = 9;
constexpr int kBagPenalty = -100;

}  // namespace

// What ScoreTeam hands back: the points, and the flags that tell ReportGoals which bonus was
// given.
struct BaseRules::Outcome {
    HandScore score;
    bool blindBonus = false;
    bool tenForTwoBonus = false;
};

BaseRules::BaseRules(int scoreTarget, bool canSpadesLead, bool diamondDueceHigh, bool useBags,
                     const HouseRules& houseRules)
    : scoreTarget(scoreTarget),
      canSpadesLead(canSpadesLead),
      diamondDueceHigh(diamondDueceHigh),
      UseBags(useBags),
      houseRules(houseRules) {}

void BaseRules::SetGoals(Goals newGoals) {
    goals = std::move(newGoals);
}

IRuleBook::TeamBags BaseRules::ScoreBook(PlayHand& hand, const PlayBook& book) {
    hand.BookScores[hand.TeamOf(book.Winner)].books += 1;
    // Each renege is charged separately: three books off the offender and three on for the other
    // side, a swing of six between the totals.
    for (const PlayCard& renege : book.GetRenegePlays()) {
        const int offender = hand.TeamOf(renege.player);
        for (int team = 0; team < PlayHand::kTeams; ++team) {
            if (team == offender) {
                hand.BookScores[team].penaltyBooks += kRenegeBooks;
            } else {
                hand.BookScores[team].bonusBooks += kRenegeBooks;
            }
        }
    }
    TeamBags bags{};
    for (int team = 0; team < PlayHand::kTeams; ++team) {
        const int total = hand.BookScores[team].GetTotalBooks();
        const int bid = hand.GetBidForTeam(team).bid;
        // Recomputed from the running totals, not added up: a bid of 4 with 6 books gives 2, and a
        // side still short of its bid gives 0.
        bags[team] = total >= bid ? total - bid : 0;
    }
    return bags;
}

void BaseRules::ScoreHand(PlayHand& hand, std::span<Team> teams, std::span<const VkPlayer> players,
                          bool isFirstRound, bool isCompleted) {
    // A second pass would add the hand's points to team.score again.
    if (hand.IsScoreCalculated) {
        return;
    }
    hand.IsScoreCalculated = true;
    for (Team& team : teams) {
        // An unfinished hand gets an all-zero outcome, so the team's score stays as it was and no
        // goal is reported.
        Outcome outcome = isCompleted ? ScoreTeam(hand, team, isFirstRound) : Outcome{};
        HandScore& result = hand.HandScores[team.TeamID];
        const int lastHand = team.score;
        result = outcome.score;
        // Set after the copy, which overwrites the whole record, and before GetTotalScore, which
        // adds it in.
        result.lastHand = lastHand;
        team.score = result.GetTotalScore();
        ReportGoals(team, players, outcome);
    }
}

BaseRules::Outcome BaseRules::ScoreTeam(PlayHand& hand, Team& team, bool isFirstRound) const {
    BookScore& books = hand.BookScores[team.TeamID];
    const int won = books.GetTotalBooks();
    const Bid teamBid = hand.GetBidForTeam(team.TeamID);
    const int bid = teamBid.bid;
    const bool isSet = won < bid;

    Outcome outcome;
    HandScore& result = outcome.score;
    result.bid = bid;
    if (houseRules.FirstHandOpen && isFirstRound) {
        // In an open first hand the bid does not affect these points: 5 books give 50, and a
        // Boston replaces the book points with the full target score.
        result.score = kPointsPerBook * won;
        if (won >= kBostonBooks && houseRules.Boston) {
            result.score = scoreTarget;
        }
    } else {
        if (isSet) {
            result.score = -kPointsPerBook * bid;
        } else {
            result.score = kPointsPerBook * bid + (won - bid);
            // Books credited for reneges earn points but no bags: a bid of 4 met by 3 won and 3
            // credited books scores 42, and 6 - 4 - 3 is raised to 0 bags.
            result.bags = std::max(0, won - bid - books.bonusBooks);
        }
        // Making twice the bid is punished; the set test above is not repeated for it.
        const bool doubleSet =
            bid != 0 && houseRules.DoubleSetIndex != HouseRules::kDoubleSetOff && books.books >= 2 * bid;
        // Only books actually won count here. A bid of 3 with 7 books adds 6 penalty books, leaves
        // 1 bag and scores -30 at half or -60 at full.
        if (doubleSet) {
            books.penaltyBooks += 2 * bid;
            result.bags = books.books - 2 * bid;
            const int perBook = houseRules.DoubleSetIndex == HouseRules::kDoubleSetHalf ? 1 : 2;
            result.score = -kPointsPerBook * perBook * bid;
        }
    }

    // Tested before the blind bonus, so with TenForTwo on, a made blind bid of 10 gets the same
    // 100 points but reports only the ten-for-two goal.
    if (!isSet && bid == kTenForTwoBid && houseRules.TenForTwo) {
        result.bonusPoints = kTenForTwoBonus;
        outcome.tenForTwoBonus = true;
    } else if (!isSet && teamBid.isBlindBid) {
        result.bonusPoints = kPointsPerBook * bid;
        outcome.blindBonus = true;
    }

    // A blind partnership's bags are never carried.
    if (result.bags >= 1 && !teamBid.isBlindBid) {
        team.totalBags += result.bags;
    }
    // The tenth bag triggers the penalty, and any beyond it are dropped: 8 carried plus 3 new
    // costs 100 points and restarts at 0.
    if (houseRules.Bags && team.totalBags > kBagsBeforePenalty) {
        result.penaltyPoints = kBagPenalty;
        team.totalBags = 0;
    }
    return outcome;
}

void BaseRules::ReportGoals(const Team& team, std::span<const VkPlayer> players,
                            const Outcome& outcome) const {
    // Both members are indexed below, so a smaller team must leave here.
    if (team.Members.size() < 2) {
        return;
    }
    const bool local = players[team.Members[0]].isLocal || players[team.Members[1]].isLocal;
    if (!local) {
        return;
    }
    // A goal without a callback is skipped, since calling an empty std::function throws.
    if (outcome.blindBonus && goals.blindBid) {
        goals.blindBid(outcome.score.bid);
    }
    if (outcome.tenForTwoBonus && goals.tenForTwo) {
        goals.tenForTwo();
    }
}

}  // namespace spades
