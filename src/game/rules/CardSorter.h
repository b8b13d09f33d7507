#pragma once
// The order in which a dealt hand is sorted: the suits as the player's hand-order setting places them,
// and within a suit from high to low, save a trump group sorted last, which runs from low to high.

#include <functional>

namespace spades {

class CardSorter {
public:
    // The setting is asked at every comparison, so a change applies to the next deal.
    explicit CardSorter(std::function<int()> handOrder);

    // Negative when x goes before y.
    int Compare(int x, int y) const;
    bool operator()(int x, int y) const { return Compare(x, y) < 0; }

    // The comparison under a fixed setting.
    static int Normal(int handOrder, int x, int y);

private:
    std::function<int()> handOrder;
};

}  // namespace spades
