#pragma once
// The generator that every device of a game draws the same numbers from: the deal and an online
// computer seat's blind decision. Its seed travels with the online game data.

#include <cstdint>

namespace spades {

class PseudoRandom {
public:
    // Taken from the millisecond tick count at first use in a run; never reset between games.
    static std::int32_t Seed();
    static void SetSeed(std::int32_t seed);

    // Advances one step and returns the new seed.
    static std::int32_t Value();
    // Advances one step: aMin + (value rem (aMax - aMin)), the remainder taking the sign of the value.
    static std::int32_t Range(std::int32_t aMin, std::int32_t aMax);
};

}  // namespace spades
