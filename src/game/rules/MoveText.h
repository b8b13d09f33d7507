#pragma once
// The short texts by which a remote seat's bid, blind decision or card travels between devices.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace spades {

struct BidMove {
    int bid = 0;
    int possibles = 0;
};

struct BlindMove {
    int total = 0;  // the partnership's blind total; 0 declines
};

struct CardMove {
    int card = 0;
};

using Move = std::variant<BidMove, BlindMove, CardMove>;

// "BID4.1", "BLIND_6" or a card code such as "50"; none for a text that is none of them.
std::optional<Move> ReadMoveText(std::string_view text);

std::string BidText(int bid, int possibles);
std::string BlindText(int total);
std::string CardText(int card);

}  // namespace spades
