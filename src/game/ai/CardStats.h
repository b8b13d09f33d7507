#pragma once
// From one seat's point of view, how the cards it cannot see may be split among the other seats: the
// unseen count of each suit group, each seat's least and most holding, and the chance of each holding.

#include <vector>

#include "game/rules/VkPlayer.h"

namespace spades {

class CardStats {
public:
    static constexpr int kTrumpGroup = 3;

    void Init(int numPlayers, int numSuits, int maxCards, bool useWildCards);

    void SetKnownVoid(int p, int s) { knownVoids[Index(p, s)] = true; }
    void ClearKnownVoids();
    bool IsKnownVoid(int p, int s) const { return knownVoids[Index(p, s)]; }
    int GetSuitCount(int s) const { return suitCounts[s]; }
    void SetSuitCounts(int myHandSize, const VkPlayer& player, int discardSize,
                       const std::vector<int>& discards);
    void CalculateSuitMinMaxes();
    void CalculateSuitProbabilitesCombinatoric(int myPlayer);
    void CalculateSuitProbabilitiesComprehensive(int myPlayer);
    void CsbcSecondPlayer(int first, int sec, int third, const int (&firstSplit)[4]);
    static float Combinations(int elements, int choices);

    void SetHandSize(int s) { handSize = s; }
    int GetHandSize() const { return handSize; }
    int MinHolding(int p, int s) const { return handMinMaxs[Index(p, s) * 2]; }
    int MaxHolding(int p, int s) const { return handMinMaxs[Index(p, s) * 2 + 1]; }
    // The chance that seat p holds exactly `count` cards of group s; count 0 is a void.
    float Probability(int p, int s, int count) const {
        return suitProbabilities[Index(p, s) * counts + count];
    }

private:
    int Index(int p, int s) const { return p * numSuits + s; }
    int UnseenOutsideVoids(int p) const;
    float& ProbabilityAt(int p, int s, int count) { return suitProbabilities[Index(p, s) * counts + count]; }
    int& MinAt(int p, int s) { return handMinMaxs[Index(p, s) * 2]; }
    int& MaxAt(int p, int s) { return handMinMaxs[Index(p, s) * 2 + 1]; }

    int numPlayers = 0;
    int numSuits = 0;
    int counts = 0;  // holdings 0 to maxCards
    int handSize = 0;
    std::vector<bool> knownVoids;
    std::vector<int> suitCounts;
    std::vector<int> handMinMaxs;
    float possCount = 0;
    std::vector<float> suitProbabilities;
    bool useWildCards = true;
};

}  // namespace spades
