/*
 * Looks up a text by key and returns the caller's fallback when there is no localization
 * controller or it has no text for the key.
 */
#include "ui/locations/Wording.h"

#include "data/LocalizationController.h"

namespace spades {

std::string Wording::Get(std::string_view key, std::string_view fallback) {
    const LocalizationController* texts = LocalizationController::Instance();
    const auto text = texts != nullptr ? texts->Text(key) : std::nullopt;
    return std::string(text.value_or(fallback));
}

std::string Wording::With(std::string_view key, std::string_view fallback, std::string_view value) {
    std::string wording = Get(key, fallback);
    // A wording without "{}" is returned unchanged, and the value doesn't appear.
    if (const auto at = wording.find("{}"); at != std::string::npos) {
        wording.replace(at, 2, value);
    }
    return wording;
}

}  // namespace spades
