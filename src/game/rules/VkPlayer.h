#pragma once
// One seat at the table: who plays it and the cards it holds.

#include <string>
#include <vector>

namespace spades {

struct VkPlayer {
    static constexpr int kNoTeam = -1;

    VkPlayer(int turn, bool isAI, std::string name, bool usesOtherImage = false, std::string imageUrl = {});

    int Turn;  // 0 is the local player; play goes 0, 1, 2, 3
    bool IsAI;
    std::string Name;
    std::vector<int> Cards;  // kept in the order the deal sorted them
    int Team = kNoTeam;      // the partnership's TeamID
    bool UsesOtherImage;
    std::string ImageUrl;
    bool isLocal = false;
    int TimedOutCounter = 0;

    void GiveCard(int card) { Cards.push_back(card); }
    bool Holds(int card) const;
};

}  // namespace spades
