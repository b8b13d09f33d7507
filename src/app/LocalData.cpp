#include "app/LocalData.h"

#include <memory>
#include <string>

#include "data/AppPrefs.h"
#include "data/LocalDataManager.h"
#include "data/LocalizationController.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "services/AnalyticsController.h"

namespace spades {
namespace {

// The store and the holders outlive every scene object; the save holder needs its store to the end.
std::unique_ptr<AppPrefs> prefs;
std::unique_ptr<LocalDataManager> save;
std::unique_ptr<LocalizationController> texts;

void WriteToLog(LogLevel level, std::string_view line) {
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

// Writes the save when the game quits, so what was changed since the last save is kept.
class SaveOnQuit : public engine::Object {
public:
    SaveOnQuit() : Object("SaveOnQuit") {}

protected:
    void Awake() override { KeepAcrossScenes(); }
    void OnQuit() override {
        if (save) {
            save->Save();
        }
    }
};

}  // namespace

void LocalData::Open(const std::filesystem::path& dataFolder) {
    prefs = std::make_unique<AppPrefs>(dataFolder, &WriteToLog);
    save = std::make_unique<LocalDataManager>(
        *prefs, &WriteToLog, [](std::string_view name, const nlohmann::ordered_json& parameters) {
            AnalyticsController::LogCustomEvent(name, parameters);
        });
    texts = std::make_unique<LocalizationController>(
        engine::Settings::GetString(LocalizationController::kLanguageSetting,
                                    LocalizationController::kDefaultLanguage),
        [](const std::string& path) { return engine::Resources::ReadText(path); }, &WriteToLog);
    engine::Scene::Create<SaveOnQuit>(nullptr);
}

}  // namespace spades
