#pragma once
// One seat's bid in a hand, or a partnership's total of them.

namespace spades {

struct Bid {
    static constexpr int kNoSeat = -1;

    int player = kNoSeat;  // the bidding seat; none in a partnership's total
    int bid = 0;
    bool isBlindBid = false;
    int possibles = 0;  // books the seat may take beyond its bid: shown, never scored
};

}  // namespace spades
