#pragma once
// The chosen language's text for a text that a screen sets itself, by its key in the language file, or
// the game's own English wording when the file has none.

#include <string>
#include <string_view>

#include "data/LocalizationController.h"

namespace spades {

inline std::string Wording(std::string_view key, std::string_view english) {
    if (const LocalizationController* texts = LocalizationController::Instance()) {
        if (const auto text = texts->Text(key)) {
            return std::string(*text);
        }
    }
    return std::string(english);
}

}  // namespace spades
