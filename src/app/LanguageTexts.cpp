#include "app/LanguageTexts.h"

#include <memory>
#include <string>

#include "app/GameLog.h"
#include "data/LocalizationController.h"
#include "engine/Resources.h"
#include "engine/Settings.h"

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
        [](const std::string& path) { return engine::Resources::ReadText(path); }, &ToGameLog);
}

}  // namespace spades
