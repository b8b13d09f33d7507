#pragma once
// The number and clock texts of the game: coin amounts with thousands separators and the game clock; and
// texts made safe to stand inside a web address.

#include <cstdint>
#include <string>

namespace spades {

class StringFormatMethods {
public:
    // Groups of three digits joined by ","; 0 or less gives "0".
    static std::string CommaFormatted(std::int64_t number);
    // "mm:ss", or "hh:mm:ss" from an hour on.
    static std::string GetFormattedStringOfGivenSeconds(std::int32_t seconds);
    // Everything but letters, digits and "-_.~" as %XX, so that no text can end a field or add one.
    static std::string PercentEncoded(const std::string& text);
};

}  // namespace spades
