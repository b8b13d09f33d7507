#pragma once
// The number and clock texts of the game: coin amounts with thousands separators and the game clock.

#include <cstdint>
#include <string>

namespace spades {

class StringFormatMethods {
public:
    // Groups of three digits joined by ","; 0 or less gives "0".
    static std::string CommaFormatted(std::int64_t number);
    // "mm:ss", or "hh:mm:ss" from an hour on.
    static std::string GetFormattedStringOfGivenSeconds(std::int32_t seconds);
};

}  // namespace spades
