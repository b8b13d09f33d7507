#include "app/LanguageTexts.h"

#include <memory>
#include <string>

#include "app/GameLog.h"
#include "data/LocalizationController.h"
#include "data/LocalizationSetter.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/Templates.h"

namespace spades {
namespace {

// Lives until the program ends, as the controller's Instance.
std::unique_ptr<LocalizationController> texts;

}  // namespace

void LanguageTexts::Open() {
    texts.reset();
    texts = std::make_unique<LocalizationController>(
        engine::Settings::GetString(LocalizationController::kLanguageSetting,
                                    LocalizationController::kDefaultLanguage),
        [](const std::string& path) { return engine::Resources::ReadText(path); }, &ToGameLog,
        // The settings store writes its file at every change.
        [](const std::string& language) {
            engine::Settings::SetString(LocalizationController::kLanguageSetting, language);
        });
    // A template's item takes the text of the key "Template/objectName"; with the default language, or
    // a key the file lacks, it keeps the template's own wording.
    engine::Templates::SetTextLookup([](std::string_view templateName, std::string_view objectName) {
        LocalizationSetter label(std::string(templateName) + "/" + std::string(objectName));
        return label.Refresh(*texts);
    });
}

}  // namespace spades
