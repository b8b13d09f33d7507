#pragma once
// One partnership's result of a hand, and the score it had before.

#include <string>

namespace spades {

struct HandScore {
    int score = 0;          // for the bid's outcome
    int bonusPoints = 0;    // blind or ten-for-two bonus
    int penaltyPoints = 0;  // bag penalty: 0 or -100
    int bags = 0;
    int bid = 0;
    int lastHand = 0;  // the partnership's score before this hand

    int GetTotalScore() const { return lastHand + score + bonusPoints + penaltyPoints; }
    std::string ToString() const;
};

}  // namespace spades
