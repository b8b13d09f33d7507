#pragma once
// The preference table as one text: entries of key, value and type code, joined by separators that
// the keys and values escape.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/Log.h"
#include "data/PrefValues.h"

namespace spades {

using PrefTable = std::map<std::string, PrefValue, std::less<>>;

class PrefsText {
public:
    static constexpr std::string_view kEntrySeparator = " ; ";
    static constexpr std::string_view kPartSeparator = " : ";

    static std::string Serialize(const PrefTable& table);

    struct Problem {
        LogLevel level;
        std::string line;
    };
    struct Parsed {
        PrefTable table;
        std::vector<Problem> problems;  // empty when every entry was whole
    };
    // An entry that can't be read is left out and reported; every other entry still loads.
    static Parsed Deserialize(std::string_view text);

    static std::string Escape(std::string_view text);
    static std::string Unescape(std::string_view text);
};

}  // namespace spades
