#pragma once
// One partnership's books in a hand: won, credited for the other side's reneges, and taken off.

#include <string>

namespace spades {

struct BookScore {
    int books = 0;
    int bonusBooks = 0;
    int penaltyBooks = 0;

    int GetTotalBooks() const { return books + bonusBooks - penaltyBooks; }
    std::string ToString() const;
};

}  // namespace spades
