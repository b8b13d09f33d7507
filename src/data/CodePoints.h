#pragma once
// Reads UTF-8 text as code points and tells which of them are word characters and decimal digits.

#include <optional>
#include <string>
#include <string_view>

namespace spades {

class CodePoints {
public:
    // The text's code points, or nothing when it is not well-formed UTF-8 (an overlong form, a
    // surrogate, a value past U+10FFFF or a sequence cut short).
    static std::optional<std::u32string> Decode(std::string_view text);

    // A letter, a non-spacing mark, a decimal digit or connector punctuation such as "_", within UTF-16's
    // units.
    static bool IsWordCharacter(char32_t c);
    static bool IsDecimalDigit(char32_t c);
};

}  // namespace spades
