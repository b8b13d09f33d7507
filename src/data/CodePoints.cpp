/*
 * Turns UTF-8 bytes into code points and classifies single code points by range tables. Decode
 * picks a form by the lead byte, gathers the continuation bytes and checks the result; one bad
 * sequence refuses the whole text. The two classifiers share a binary search.
 */
#include "data/CodePoints.h"

#include <algorithm>
#include <array>
#include <span>

#include "data/CodePointTables.h"

namespace spades {

namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr unsigned char kContinuationMask = 0xC0;
constexpr unsigned char kContinuationMark = 0x80;
constexpr unsigned kContinuationBits = 6;

// How a sequence opens: the lead bytes it starts with, the bits of the lead byte that belong to the
// code point, its length and the smallest code point that needs that length.
struct SequenceForm {
    unsigned char leadMask;
    unsigned char leadMark;
    std::size_t length;
    char32_t smallest;
};

// The lead 0xE2 masked with 0xF0 is 0xE0, so it opens three bytes. A stray continuation byte such
// as 0x82 matches no row.
constexpr std::array<SequenceForm, 4> kForms = {{
    {0x80, 0x00, 1, 0x0000},
    {0xE0, 0xC0, 2, 0x0080},
    {0xF0, 0xE0, 3, 0x0800},
    {0xF8, 0xF0, 4, 0x10000},
}};

// Needs ranges sorted by first and not overlapping: only the last one starting at or before c can
// then hold it.
bool InRanges(std::span<const CodePointRange> ranges, char32_t c) {
    const auto after =
        std::upper_bound(ranges.begin(), ranges.end(), c,
                         [](char32_t value, const CodePointRange& range) { return value < range.first; });
    return after != ranges.begin() && c <= std::prev(after)->last;
}

}  // namespace

std::optional<std::u32string> CodePoints::Decode(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        const auto form = std::find_if(kForms.begin(), kForms.end(), [lead](const SequenceForm& f) {
            return (lead & f.leadMask) == f.leadMark;
        });
        // The length is checked here so that the loop below can't read past the text.
        if (form == kForms.end() || text.size() < form->length) {
            return std::nullopt;
        }
        // For E2 82 AC the lead leaves 2, the next byte makes 0x82 and the last 0x20AC.
        char32_t c = lead & static_cast<unsigned char>(~form->leadMask);
        for (std::size_t i = 1; i < form->length; ++i) {
            const auto next = static_cast<unsigned char>(text[i]);
            if ((next & kContinuationMask) != kContinuationMark) {
                return std::nullopt;
            }
            c = (c << kContinuationBits) | (next & static_cast<unsigned char>(~kContinuationMask));
        }
        // C0 80 would give 0, below its form's 0x80, and is refused as overlong.
        if (c < form->smallest || c > kLastCodePoint || (c >= kFirstSurrogate && c <= kLastSurrogate)) {
            return std::nullopt;
        }
        decoded.push_back(c);
        text.remove_prefix(form->length);
    }
    return decoded;
}

bool CodePoints::IsWordCharacter(char32_t c) {
    return InRanges(kWordRanges, c);
}

bool CodePoints::IsDecimalDigit(char32_t c) {
    return InRanges(kDecimalDigitRanges, c);
}

}  // namespace spades
