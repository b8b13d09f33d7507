#pragma once
// Turns UTF-16 code units into bytes and back so that every sequence of units survives, a surrogate
// without its partner included.

#include <string>
#include <string_view>

namespace spades {

class Wtf8 {
public:
    // A high surrogate followed by a low one is written as the one four-byte character that they make
    // together. A surrogate without its partner is written in the three-byte form that its number would
    // have, which plain UTF-8 forbids: it can never be mistaken for anything else, so it reads back as
    // the same unit, and every other text is written exactly as UTF-8 would write it.
    static std::string Encode(std::u16string_view units);

    struct Decoded {
        std::u16string units;
        bool clean = true;  // false when some bytes were no character and became U+FFFD
    };
    // Reads UTF-8, and the three-byte surrogates that Encode writes; each byte that starts no character
    // becomes U+FFFD.
    static Decoded Decode(std::string_view bytes);
};

}  // namespace spades
