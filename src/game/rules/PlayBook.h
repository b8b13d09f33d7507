#pragma once
// One book (trick): the plays in the order made, the seat that leads it and the seat that won it.

#include <vector>

#include "game/rules/PlayCard.h"

namespace spades {

struct PlayBook {
    static constexpr int kNoWinner = -1;

    explicit PlayBook(int lead) : Lead(lead) {}

    std::vector<PlayCard> Plays;  // the first is the lead
    int Winner = kNoWinner;       // set when the book is completed
    int Lead;

    void AddPlay(const PlayCard& play) { Plays.push_back(play); }
    void SetWinner(int winner) { Winner = winner; }
    std::vector<PlayCard> GetRenegePlays() const;
};

}  // namespace spades
