#pragma once
// What a label of a template shows in the chosen language: the text of its key between a prefix and a
// suffix, rewritten once whenever the language differs from the one it last took.

#include <optional>
#include <string>

#include "data/LocalizationController.h"

namespace spades {

class LocalizationSetter {
public:
    LocalizationSetter(std::string key, std::string prefix = {}, std::string suffix = {});

    // The label's new text, when the language has changed since the last call and its file has the
    // key; none when the label should keep what it shows. Run when the label is made and every frame.
    std::optional<std::string> Refresh(const LocalizationController& controller);

private:
    std::string key;
    std::string prefix;
    std::string suffix;
    // Labels start in the default language, so a template's own wording stands until another is chosen.
    std::string language{LocalizationController::kDefaultLanguage};
};

}  // namespace spades
