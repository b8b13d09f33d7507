#pragma once
// The house rules in force: filled by a game start (the saved rules, a location's or a room's) and kept
// for the whole run, across games, until the next fill.

namespace spades {

struct HouseRules {
    static constexpr int kDoubleSetHalf = 0;
    static constexpr int kDoubleSetFull = 1;
    static constexpr int kDoubleSetOff = 2;  // also turns off the misbid and double-set checks

    int HouseTargetScore = 0;  // 250, 350 or 500
    int Difficulty = 0;        // 0 "Normal", 1 "Risky"
    bool DiamondDueceHigh = false;
    bool TenForTwo = false;
    bool Bags = false;
    bool FirstHandOpen = false;
    bool Boston = false;
    bool Timer = true;
    bool SpadesLead = false;
    bool Blind = false;
    int DoubleSetIndex = 0;
    bool PowerClock = false;
    bool FirstHandBoard = false;
};

// The run's one active rule set, which the rule book, the loop and the table read while a game runs.
HouseRules& ActiveHouseRules();

}  // namespace spades
