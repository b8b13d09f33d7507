/*
 * Checks the points, bags and penalties that BaseRules works out from a hand's bids and books. A
 * test fills a ScoredHand with bids and book counts, calls Score, and reads the results from the
 * hand's scores and from the running totals of the teams. ScoreBook is the earlier step, which
 * adds one finished book and its reneges to those counts; ScoreHand then turns the counts into
 * points once per hand.
 */
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/rules/BaseRules.h"
#include "game/rules/HouseRules.h"

namespace spades {
namespace {

// Two partnerships of two seats, seat 0 local; the hand is filled in directly as its books ended.
struct ScoredHand {
    explicit ScoredHand(const HouseRules& rules, int target = 250) : book(target, false, false, true, rules) {
        teams[0].Members = {0, 2};
        teams[1].Members = {1, 3};
        players[0].isLocal = true;
        // The member starts with no teams and is replaced here, after Members is filled, so that
        // the hand is built from partnerships that know their seats and can add up their bids.
        hand = PlayHand(0, teams);
    }

    void Bid(int seat, int bid, bool blind = false) { hand.AddBid({seat, bid, blind, 0}); }

    // The defaults describe an ordinary hand: not the first round, and played to its end.
    void Score(bool firstRound = false, bool completed = true) {
        book.ScoreHand(hand, teams, players, firstRound, completed);
    }

    BaseRules book;
    std::array<Team, 2> teams{Team(0), Team(1)};
    std::array<VkPlayer, 4> players{VkPlayer(0, false, "a"), VkPlayer(1, true, "b"), VkPlayer(2, true, "c"),
                                    VkPlayer(3, true, "d")};
    PlayHand hand{0, {}};
};

TEST(HandScoring, TurnsBooksAndBidsIntoPointsAndBags) {
    struct Case {
        std::string name;
        int bid;
        bool blind;
        int books;
        int bonusBooks;
        int doubleSet;
        bool tenForTwo;
        int score;
        int bonus;
        int bags;
        int penaltyBooks;
        int totalBags;
    };
    // A made bid scores ten a book plus one for each book over, so 5 bid and 7 taken give 52. With
    // double set on, 7 books against a bid of 3 are at least twice the bid: 6 become penalty
    // books, 1 stays a bag, and the side loses 30 or 60. A bid of zero escapes this and scores its
    // 3 books. Bonus books count towards the bid, 3 + 3 against 4 giving 42, but add no bags.
    const Case cases[] = {
        {"made with two over", 5, false, 7, 0, 2, false, 52, 0, 2, 0, 2},
        {"set", 5, false, 4, 0, 2, false, -50, 0, 0, 0, 0},
        {"double set, half", 3, false, 7, 0, 0, false, -30, 0, 1, 6, 1},
        {"double set, full", 3, false, 7, 0, 1, false, -60, 0, 1, 6, 1},
        {"double set off", 3, false, 7, 0, 2, false, 34, 0, 4, 0, 4},
        {"blind made: bags not carried", 6, true, 8, 0, 2, false, 62, 60, 2, 0, 0},
        {"ten for two", 10, false, 10, 0, 2, true, 100, 100, 0, 0, 0},
        {"ten for two in place of a blind bonus", 10, true, 10, 0, 2, true, 100, 100, 0, 0, 0},
        {"ten without the rule", 10, false, 10, 0, 2, false, 100, 0, 0, 0, 0},
        {"bonus books make the bid but are no bags", 4, false, 3, 3, 2, false, 42, 0, 0, 0, 0},
        {"nil team bid scores its books", 0, false, 3, 0, 0, false, 3, 0, 3, 0, 3},
    };
    for (const Case& c : cases) {
        HouseRules rules;
        rules.DoubleSetIndex = c.doubleSet;
        rules.TenForTwo = c.tenForTwo;
        ScoredHand table(rules);
        // The team's bid is split so that an odd one still adds up, 5 becoming 3 and 2. Both
        // halves carry the blind flag, since a partnership's blindness follows its last bid.
        table.Bid(0, c.bid - c.bid / 2, c.blind);
        table.Bid(2, c.bid / 2, c.blind);
        table.hand.BookScores[0].books = c.books;
        table.hand.BookScores[0].bonusBooks = c.bonusBooks;
        table.Score();
        const HandScore& result = table.hand.HandScores[0];
        EXPECT_EQ(result.score, c.score) << c.name;
        EXPECT_EQ(result.bonusPoints, c.bonus) << c.name;
        EXPECT_EQ(result.bags, c.bags) << c.name;
        EXPECT_EQ(result.bid, c.bid) << c.name;
        EXPECT_EQ(table.hand.BookScores[0].penaltyBooks, c.penaltyBooks) << c.name;
        EXPECT_EQ(table.teams[0].totalBags, c.totalBags) << c.name;
        // The bonus is kept apart from the hand's score and joins it only in the team's total: a
        // blind 6 with 8 books adds 62 + 60 = 122.
        EXPECT_EQ(table.teams[0].score, c.score + c.bonus) << c.name;
    }
}

TEST(HandScoring, TenBagsCostAHundredOnlyUnderTheBagsRule) {
    for (bool bags : {true, false}) {
        HouseRules rules;
        rules.Bags = bags;
        rules.DoubleSetIndex = HouseRules::kDoubleSetOff;
        ScoredHand table(rules);
        table.teams[0].totalBags = 8;
        table.teams[0].score = 200;
        table.Bid(0, 2);
        table.Bid(2, 2);
        table.hand.BookScores[0].books = 7;
        table.Score();
        EXPECT_EQ(table.hand.HandScores[0].penaltyPoints, bags ? -100 : 0) << "bags rule " << bags;
        // Seven books on a bid of 4 bring 3 bags, and 8 + 3 = 11 passes ten. The penalty clears
        // the count to 0, so the eleventh bag is not carried over.
        EXPECT_EQ(table.teams[0].totalBags, bags ? 0 : 11) << "bags rule " << bags;
        EXPECT_EQ(table.teams[0].score, 200 + 43 + (bags ? -100 : 0)) << "bags rule " << bags;
        // lastHand keeps the team's score from before this hand was added.
        EXPECT_EQ(table.hand.HandScores[0].lastHand, 200);
    }
}

TEST(HandScoring, OpenFirstHandScoresTenABookAndBostonTheTarget) {
    HouseRules rules;
    rules.FirstHandOpen = true;
    rules.Boston = true;
    ScoredHand table(rules, 350);
    table.hand.BookScores[0].books = 13;
    table.Score(true);
    // Thirteen books at ten each would give 130; taking them all gives the target of 350 instead.
    EXPECT_EQ(table.teams[0].score, 350);
    EXPECT_EQ(table.teams[1].score, 0);

    ScoredHand later(rules, 350);
    later.Bid(0, 3);
    later.hand.BookScores[0].books = 5;
    later.Score(false);
    EXPECT_EQ(later.teams[0].score, 32) << "after the first hand the normal rules apply";
}

TEST(HandScoring, AHandIsScoredOnceAndAClockEndScoresNothing) {
    HouseRules rules;
    ScoredHand table(rules);
    table.teams[0].score = 120;
    table.Bid(0, 4);
    table.hand.BookScores[0].books = 6;
    // Here completed is false: the hand is marked as scored without adding points or recording the
    // bid.
    table.Score(false, false);
    EXPECT_EQ(table.teams[0].score, 120);
    EXPECT_EQ(table.hand.HandScores[0].bid, 0);
    EXPECT_TRUE(table.hand.IsScoreCalculated);
    // Scored afresh, 6 books on a bid of 4 would add 42; the mark left by the first call prevents
    // it.
    table.Score();
    EXPECT_EQ(table.teams[0].score, 120) << "a second scoring changes nothing";
}

TEST(HandScoring, ReportsTheGoalsOfTheLocalPartnershipOnly) {
    HouseRules rules;
    rules.TenForTwo = true;
    rules.DoubleSetIndex = HouseRules::kDoubleSetOff;
    ScoredHand table(rules);
    std::vector<std::string> goals;
    // Both callbacks write to goals by reference, so it must outlive the scoring call.
    table.book.SetGoals({.blindBid = [&](int bid) { goals.push_back("blind " + std::to_string(bid)); },
                         .tenForTwo = [&] { goals.push_back("ten for two"); }});
    table.Bid(0, 3, true);
    table.Bid(2, 3, true);
    table.Bid(1, 5);
    table.Bid(3, 5);
    table.hand.BookScores[0].books = 6;
    table.hand.BookScores[1].books = 7;
    table.Score();
    // The callback runs once for the partnership with the combined bid, 3 + 3, and not once for
    // each seat.
    EXPECT_EQ(goals, (std::vector<std::string>{"blind 6"}));
}

TEST(BookScoring, CreditsTheWinnerAndChargesEachRenegeThreeBooks) {
    HouseRules rules;
    ScoredHand table(rules);
    table.Bid(0, 2);
    table.Bid(2, 2);
    table.Bid(1, 1);
    PlayBook book(0);
    book.AddPlay({20, false, 0});
    book.AddPlay({5, true, 1});
    book.AddPlay({22, false, 2});
    book.AddPlay({18, false, 3});
    // The winner must be set before the book is scored, as that decides which team gets the
    // credit.
    book.SetWinner(2);
    const auto bags = table.book.ScoreBook(table.hand, book);
    EXPECT_EQ(table.hand.BookScores[0].books, 1);
    // Seat 1's renege moves three books each way. Team 0 has 1 + 3 = 4, exactly its bid, so no bag
    // arises; team 1 has taken nothing and stands at 0 - 3 = -3.
    EXPECT_EQ(table.hand.BookScores[0].bonusBooks, 3);
    EXPECT_EQ(table.hand.BookScores[1].penaltyBooks, 3);
    EXPECT_EQ(table.hand.BookScores[1].GetTotalBooks(), -3);
    EXPECT_EQ(bags[0], 0);
    EXPECT_EQ(bags[1], 0);
}

}  // namespace
}  // namespace spades
