#pragma once
// A text that the game sets itself, in the player's language: its key in the language files is filed
// as a template's texts are, under a screen or group and a name, with the game's own wording where the
// language has none.

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace spades {

struct Wording {
    std::string_view group;
    std::string_view name;
    std::string_view own;

    std::string Text() const;
    // The text with its {} places filled in order. A language file's text whose places don't fit the
    // values gives way to the game's own wording, so a slip in a translation never stops a screen.
    template <class... Args>
    std::string Format(const Args&... args) const {
        return Fill(Text(), fmt::make_format_args(args...));
    }

private:
    std::string Fill(const std::string& pattern, fmt::format_args args) const;
};

}  // namespace spades
