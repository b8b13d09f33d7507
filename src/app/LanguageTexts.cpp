#include "app/LanguageTexts.h"

#include <memory>
#include <string>

#include "data/LocalizationController.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Settings.h"

namespace spades {
namespace {

// Lives until the program ends, as the controller's Instance.
std::unique_ptr<LocalizationController> texts;

void ToGameLog(LogLevel level, std::string_view line) {
    switch (level) {
        case LogLevel::Information:
            engine::Log::Info(line);
            break;
        case LogLevel::Warning:
            engine::Log::Warning(line);
            break;
        case LogLevel::Error:
            engine::Log::Error(line);
            break;
    }
}

}  // namespace

void LanguageTexts::Open() {
    texts.reset();
    texts = std::make_unique<LocalizationController>(
        engine::Settings::GetString(LocalizationController::kLanguageSetting,
                                    LocalizationController::kDefaultLanguage),
        [](const std::string& path) { return engine::Resources::ReadText(path); }, &ToGameLog);
}

}  // namespace spades
