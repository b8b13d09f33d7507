#pragma once
// The player's wording of a text that a screen sets itself, from the language file, by key; the game's
// own wording when the file has none.

#include <string>
#include <string_view>

namespace spades {

class Wording {
public:
    static std::string Get(std::string_view key, std::string_view fallback);
    // The wording with `value` in place of its first "{}".
    static std::string With(std::string_view key, std::string_view fallback, std::string_view value);
};

}  // namespace spades
