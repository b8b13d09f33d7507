#pragma once
// The texts of the player's language, read from the packaged language file of the language that the
// engine's settings name, for the whole run.

namespace spades {

class LanguageTexts {
public:
    static void Open();
};

}  // namespace spades
