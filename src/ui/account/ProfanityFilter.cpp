#include "ui/account/ProfanityFilter.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace spades {
namespace {

// Words that offend wherever they stand as a word. Words that are also names or places ("dick", "cock",
// "ass", "fanny", "dildo", "wank", "porn", "joder", "kike") are left out: only their plainly offending
// forms are listed. Written in lower case, with each letter as often as it must appear at least.
constexpr std::string_view kOffending[] = {
    "fuck",   "shit",     "shite",    "cunt",       "bitch",      "bastard", "whore",   "slut",
    "twat",   "wanker",   "wanking",  "prick",      "piss",       "penis",   "vagina",  "pussy",
    "jizz",   "bollocks", "nigger",   "nigga",      "faggot",     "retard",  "rapist",  "hitler",
    "nazi",   "asshole",  "arsehole", "dickhead",   "cocksucker", "dumbass", "jackass", "puta",
    "mierda", "cabron",   "cabrón",   "gilipollas", "pendejo",    "coño",    "maricon", "maricón",
};

// What may stand before an offending word in one word: "bullshit", "motherfucker".
constexpr std::string_view kLeads[] = {"mother", "bull", "horse", "dog", "dip", "ape", "chicken", "holy"};

// What may follow it: "fucking", "shitty", "dickheads", "shitbag".
constexpr std::string_view kEndings[] = {
    "s",     "es",   "er",    "ers", "ing",  "ings", "ed",  "y",     "ty",     "head",    "heads", "face",
    "faces", "hole", "holes", "bag", "bags", "wit",  "wad", "stain", "sucker", "suckers", "lord",  "off",
};

// Real places whose plain name reads as an offending word with an ending.
constexpr std::string_view kInnocent[] = {"twatt", "cunter"};

// The letters that digits and signs stand in for; '1' is read both as "i" and as "l".
constexpr std::pair<char, char> kStandIns[] = {{'0', 'o'}, {'3', 'e'}, {'4', 'a'}, {'5', 's'}, {'7', 't'},
                                               {'8', 'b'}, {'@', 'a'}, {'$', 's'}, {'!', 'i'}, {'+', 't'}};

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsStandIn(char c) {
    return c == '1' || std::any_of(std::begin(kStandIns), std::end(kStandIns),
                                   [c](const auto& standIn) { return standIn.first == c; });
}

// A byte of a word: an ASCII letter, a stand-in, or any byte of a letter outside ASCII.
bool IsWordByte(char c) {
    return IsAsciiLetter(c) || IsStandIn(c) || static_cast<unsigned char>(c) >= 0x80;
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Letters counted as the player sees them: one for each UTF-8 sequence.
std::size_t LetterCount(std::string_view word) {
    return static_cast<std::size_t>(
        std::count_if(word.begin(), word.end(), [](char c) { return !IsContinuationByte(c); }));
}

// Lower case, stand-ins read as their letters, and what lies between joined single letters dropped.
std::string Normalised(std::string_view word, char one) {
    std::string out;
    out.reserve(word.size());
    for (const char c : word) {
        if (!IsWordByte(c)) {
            continue;
        }
        char letter = c;
        if (c >= 'A' && c <= 'Z') {
            letter = static_cast<char>(c - 'A' + 'a');
        } else if (c == '1') {
            letter = one;
        }
        for (const auto& [sign, standsFor] : kStandIns) {
            if (c == sign) {
                letter = standsFor;
            }
        }
        out.push_back(letter);
    }
    return out;
}

// A word as runs of one byte: "fuuuck" is f u×3 c k. Repeated letters then compare as one run.
struct Run {
    char c;
    std::size_t count;
};
using Runs = std::vector<Run>;

Runs RunsOf(std::string_view word) {
    Runs runs;
    for (const char c : word) {
        if (!runs.empty() && runs.back().c == c) {
            ++runs.back().count;
        } else {
            runs.push_back({c, 1});
        }
    }
    return runs;
}

// The word's runs are the pattern's, each at least as long: "fuuuck" matches "fuck", "pis" not "piss".
bool Matches(std::span<const Run> word, std::span<const Run> pattern) {
    if (word.size() != pattern.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i].c != pattern[i].c || word[i].count < pattern[i].count) {
            return false;
        }
    }
    return true;
}

template <std::size_t N>
std::vector<Runs> RunsOfAll(const std::string_view (&words)[N]) {
    std::vector<Runs> all;
    for (const std::string_view word : words) {
        all.push_back(RunsOf(word));
    }
    return all;
}

// An empty part of a word matches the empty lead or ending.
bool MatchesOneOf(std::span<const Run> part, const std::vector<Runs>& choices) {
    return part.empty() || std::any_of(choices.begin(), choices.end(),
                                       [part](const Runs& choice) { return Matches(part, choice); });
}

bool Offends(const std::string& word) {
    static const std::vector<Runs> offending = RunsOfAll(kOffending);
    static const std::vector<Runs> leads = RunsOfAll(kLeads);
    static const std::vector<Runs> endings = RunsOfAll(kEndings);
    if (std::find(std::begin(kInnocent), std::end(kInnocent), word) != std::end(kInnocent)) {
        return false;
    }
    const Runs runs = RunsOf(word);
    const std::span<const Run> all(runs);
    for (const Runs& root : offending) {
        for (std::size_t at = 0; at + root.size() <= runs.size(); ++at) {
            if (Matches(all.subspan(at, root.size()), root) && MatchesOneOf(all.first(at), leads) &&
                MatchesOneOf(all.subspan(at + root.size()), endings)) {
                return true;
            }
        }
    }
    return false;
}

bool OffendsAsTyped(std::string_view word) {
    return Offends(Normalised(word, 'i')) || Offends(Normalised(word, 'l'));
}

// The words of the text as typed: runs of word bytes, with runs of single letters joined.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    // Where the current run of single letters began, and where its last letter ends.
    std::size_t singlesBegin = std::string_view::npos;
    std::size_t singlesEnd = 0;
    const auto endSingles = [&] {
        if (singlesBegin != std::string_view::npos) {
            words.push_back(text.substr(singlesBegin, singlesEnd - singlesBegin));
            singlesBegin = std::string_view::npos;
        }
    };
    while (at < text.size()) {
        if (!IsWordByte(text[at])) {
            ++at;
            continue;
        }
        const std::size_t begin = at;
        while (at < text.size() && IsWordByte(text[at])) {
            ++at;
        }
        const std::string_view word = text.substr(begin, at - begin);
        if (LetterCount(word) == 1) {
            if (singlesBegin == std::string_view::npos) {
                singlesBegin = begin;
            }
            singlesEnd = at;
            continue;
        }
        endSingles();
        words.push_back(word);
    }
    endSingles();
    return words;
}

// The parts of a word between a small letter and a capital: "BadWord" gives "Bad" and "Word".
std::vector<std::string_view> CamelParts(std::string_view word) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    for (std::size_t i = 1; i < word.size(); ++i) {
        if (word[i - 1] >= 'a' && word[i - 1] <= 'z' && word[i] >= 'A' && word[i] <= 'Z') {
            parts.push_back(word.substr(begin, i - begin));
            begin = i;
        }
    }
    parts.push_back(word.substr(begin));
    return parts;
}

}  // namespace

std::vector<std::string> ProfanityFilter::OffendingParts(std::string_view text) {
    std::vector<std::string> found;
    for (const std::string_view word : Words(text)) {
        if (OffendsAsTyped(word)) {
            found.emplace_back(word);
            continue;
        }
        const std::vector<std::string_view> parts = CamelParts(word);
        if (parts.size() < 2) {
            continue;
        }
        for (const std::string_view part : parts) {
            if (OffendsAsTyped(part)) {
                found.emplace_back(part);
            }
        }
    }
    return found;
}

}  // namespace spades
