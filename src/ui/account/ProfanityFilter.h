#pragma once
// Finds the offending words in a name or a place that a player types for his profile, without refusing
// the innocent names and towns that merely hold such a word inside them.

#include <string>
#include <string_view>
#include <vector>

namespace spades {

class ProfanityFilter {
public:
    // Every offending part of the text, as it was typed, in the order met; none for a clean text.
    //
    // The text is split into words at anything but a letter and at a small letter followed by a capital
    // ("BadWord" is two words), and runs of single letters are joined ("b.a.d" reads as "bad"). Each word
    // is read in lower case with the usual digit and sign stand-ins for letters ("5" for "s", "@" for
    // "a") and with repeated letters taken once, and offends when it is an offending word, maybe with
    // a common ending ("s", "ing", "head", ...) or a common lead ("mother", "bull", ...) around it. A
    // word is never searched for what it holds inside, so "Scunthorpe", "Dickinson" and "Cass" pass.
    // Letters outside ASCII count as letters and are compared as they are.
    static std::vector<std::string> OffendingParts(std::string_view text);
    static bool IsClean(std::string_view text) { return OffendingParts(text).empty(); }
};

}  // namespace spades
