#pragma once
// The check that a text the player typed is an e-mail address, as the account screens ask for it.

#include <string_view>

namespace spades {

class RegexUtilities {
public:
    // The text is read as UTF-8, and text that is not well-formed UTF-8 is no address. Letters are
    // ASCII letters in either case and digits ASCII digits; a word character is a letter, non-spacing mark,
    // decimal digit or connector punctuation of any script, "_" among them. One pass over the text, so
    // a long hostile text costs no more than its length.
    //
    // The name before the "@" is either quoted (a double quote, at least one character that is not a
    // line break, then a double quote that no backslash precedes) or begins and ends with a letter or
    // digit and holds only word characters, single dots and the signs - ! # $ % & ' * + / = ? ^ ` { } |
    // ~. The domain is either four groups of one to three decimal digits of any script joined by dots
    // inside square brackets, or labels ending in dots, each a letter or digit followed by word
    // characters and "-", then a last label of 2 to 24 letters, digits and hyphens that begins and
    // ends with a letter or digit. Nothing may come before or after, a line break included.
    static bool IsValidEmail(std::string_view text);
};

}  // namespace spades
