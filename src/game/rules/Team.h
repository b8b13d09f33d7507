#pragma once
// A partnership: seats 0 and 2 are team 0, seats 1 and 3 team 1.

#include <string>
#include <vector>

namespace spades {

struct Team {
    explicit Team(int id) : TeamID(id) {}

    int TeamID;
    std::vector<int> Members;  // seats, in the order they joined
    int score = 0;             // may be negative
    int totalBags = 0;         // since the last bag penalty

    std::string ToString() const;
};

}  // namespace spades
