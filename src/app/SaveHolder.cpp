#include "app/SaveHolder.h"

#include <memory>

#include "app/GameLog.h"
#include "data/AppPrefs.h"
#include "data/LocalDataManager.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "services/AnalyticsController.h"

namespace spades {
namespace {

// Both live until the program ends; the holder reads and writes through the store.
std::unique_ptr<AppPrefs> prefs;
std::unique_ptr<LocalDataManager> save;

// Writes the save when the game quits, so that what changed since the last save is kept.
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

void SaveHolder::Open(const std::filesystem::path& dataFolder) {
    save.reset();
    prefs = std::make_unique<AppPrefs>(dataFolder, &ToGameLog);
    save = std::make_unique<LocalDataManager>(
        *prefs, &ToGameLog, [](std::string_view name, const nlohmann::ordered_json& parameters) {
            AnalyticsController::LogCustomEvent(name, parameters);
        });
    engine::Scene::Create<SaveOnQuit>(nullptr);
}

AppPrefs* SaveHolder::Prefs() {
    return prefs.get();
}

}  // namespace spades
