#pragma once
// One card played into a book.

namespace spades {

struct PlayCard {
    int cardPlayed = 0;
    bool isRenege = false;  // broke the follow-suit or early-trump rule when it was played
    int player = 0;         // the seat that played it
};

}  // namespace spades
