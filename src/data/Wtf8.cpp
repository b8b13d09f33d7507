/*
 * Converts between UTF-16 units and bytes one code point at a time. Encode joins surrogate pairs
 * and hands each code point to the byte form of Append. Decode takes characters off the front with
 * ReadOne and hands them to the UTF-16 form of Append, which splits large ones into pairs again.
 * Neither direction rejects a lone surrogate, which is what makes the round trip lossless.
 */
#include "data/Wtf8.h"

#include <cstdint>

namespace spades {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char16_t kHighFirst = 0xD800;
constexpr char16_t kLowFirst = 0xDC00;
constexpr char16_t kLowLast = 0xDFFF;
constexpr char32_t kSupplementaryFirst = 0x10000;

bool IsHigh(char16_t unit) {
    return unit >= kHighFirst && unit < kLowFirst;
}
bool IsLow(char16_t unit) {
    return unit >= kLowFirst && unit <= kLowLast;
}

// Picks the shortest form that holds the value. Surrogates are not filtered out: 0xD800 falls in
// the three-byte range and becomes ED A0 80.
void Append(std::string& out, char32_t point) {
    if (point < 0x80) {
        out.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (point >> 6)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < kSupplementaryFirst) {
        out.push_back(static_cast<char>(0xE0 | (point >> 12)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (point >> 18)));
        out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
}

void Append(std::u16string& out, char32_t point) {
    if (point < kSupplementaryFirst) {
        out.push_back(static_cast<char16_t>(point));
    } else {
        // The 20-bit offset is split into two halves of ten bits: U+1F600 has the offset 0xF600,
        // which gives D83D and DE00.
        const char32_t offset = point - kSupplementaryFirst;
        out.push_back(static_cast<char16_t>(kHighFirst + (offset >> 10)));
        out.push_back(static_cast<char16_t>(kLowFirst + (offset & 0x3FF)));
    }
}

// One character of the input: how many bytes it takes, the smallest value that needs that many (so
// that a longer form than needed is refused), and the bits that its lead byte carries.
struct Lead {
    int length;
    char32_t smallest;
    char32_t bits;
};

Lead LeadOf(std::uint8_t byte) {
    if (byte < 0x80) {
        return {1, 0, byte};
    }
    if ((byte & 0xE0) == 0xC0) {
        return {2, 0x80, byte & 0x1Fu};
    }
    if ((byte & 0xF0) == 0xE0) {
        return {3, 0x800, byte & 0x0Fu};
    }
    if ((byte & 0xF8) == 0xF0) {
        return {4, kSupplementaryFirst, byte & 0x07u};
    }
    // A continuation byte (0x80 to 0xBF) or a byte from 0xF8 up cannot start a character; length 0
    // tells ReadOne so.
    return {0, 0, 0};
}

// The character at the front of the bytes and its length, or none when they start no character.
bool ReadOne(std::string_view bytes, char32_t& point, int& length) {
    // The bytes must not be empty, since the first is read unchecked; Decode's loop condition sees
    // to that. The outputs are written only on success.
    const Lead lead = LeadOf(static_cast<std::uint8_t>(bytes[0]));
    if (lead.length == 0 || bytes.size() < static_cast<std::size_t>(lead.length)) {
        return false;
    }
    char32_t value = lead.bits;
    for (int i = 1; i < lead.length; ++i) {
        const auto next = static_cast<std::uint8_t>(bytes[i]);
        if ((next & 0xC0) != 0x80) {
            return false;
        }
        value = (value << 6) | (next & 0x3Fu);
    }
    // Refuses overlong forms and values past Unicode's end: C0 80 yields 0, below the 0x80 that
    // two bytes require, and F4 90 80 80 yields 0x110000.
    if (value < lead.smallest || value > kLastCodePoint) {
        return false;
    }
    point = value;
    length = lead.length;
    return true;
}

}  // namespace

std::string Wtf8::Encode(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        // The bounds test comes before the look at the next unit, so a high surrogate at the very
        // end is written alone.
        if (IsHigh(unit) && i + 1 < units.size() && IsLow(units[i + 1])) {
            const char16_t low = units[++i];
            Append(out, kSupplementaryFirst + ((char32_t{unit} - kHighFirst) << 10) + (low - kLowFirst));
        } else {
            Append(out, unit);
        }
    }
    return out;
}

Wtf8::Decoded Wtf8::Decode(std::string_view bytes) {
    Decoded decoded;
    decoded.units.reserve(bytes.size());
    while (!bytes.empty()) {
        char32_t point = 0;
        int length = 0;
        if (!ReadOne(bytes, point, length)) {
            Append(decoded.units, kReplacement);
            decoded.clean = false;
            // Only one byte is skipped, so reading resumes at the very next one: a cut-off E2 82
            // gives two U+FFFD. A U+FFFD properly encoded in the input leaves clean true.
            length = 1;
        } else {
            Append(decoded.units, point);
        }
        bytes.remove_prefix(length);
    }
    return decoded;
}

}  // namespace spades
