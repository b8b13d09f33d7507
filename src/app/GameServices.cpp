#include "app/GameServices.h"

#include "app/SaveHolder.h"
#include "data/DataFetcher.h"
#include "data/LocalDataManager.h"
#include "economy/CoinManager.h"
#include "economy/DecksManager.h"
#include "economy/GoalHandler.h"
#include "economy/LocationHandler.h"
#include "economy/PurchaseHandler.h"
#include "economy/TableManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "platform/HttpClient.h"
#include "platform/Reachability.h"
#include "services/AnalyticsController.h"
#include "services/PushNotificator.h"
#include "services/ServerDataTimeHandler.h"
#include "ui/AudioController.h"

namespace spades {
namespace {

BuildPlatform PlatformOf(const AppSettings& settings) {
    if (const auto platform = PlatformNamed(settings.platform)) {
        return *platform;
    }
    engine::Log::Warning("the build platform '{}' is not one the game knows: it runs as {}",
                         settings.platform, PlatformName(BuildPlatform::Android));
    return BuildPlatform::Android;
}

// The sound settings of the save holder, when it has been made; the defaults otherwise.
SoundSettings SavedSound() {
    const LocalDataManager* save = LocalDataManager::Instance();
    if (save == nullptr) {
        return {};
    }
    return {.soundOn = save->SoundOn,
            .musicLoop = save->MusicLoop,
            .musicVolume = save->MusicVolume,
            .sfxVolume = save->SfxVolume,
            .playingSongIndex = save->PlayingSongIndex};
}

// Into the save holder's fields; they reach the file when something saves.
void KeepSound(const SoundSettings& sound) {
    if (LocalDataManager* save = LocalDataManager::Instance()) {
        save->SoundOn = sound.soundOn;
        save->MusicLoop = sound.musicLoop;
        save->MusicVolume = sound.musicVolume;
        save->SfxVolume = sound.sfxVolume;
        save->PlayingSongIndex = sound.playingSongIndex;
    }
}

}  // namespace

void GameServices::Open(const LaunchOptions& options) {
    AnalyticsController::Open(options.dataFolder);
}

void GameServices::StartDuringSplash(const LaunchOptions& options) {
    const AppSettings& settings = options.settings;
    engine::Scene::Create<AudioController>(nullptr, AudioController::ReadPlaylist(), SavedSound(),
                                           &KeepSound);
    engine::Scene::Create<DataFetcher>(nullptr, platform::MakeNetworkHttpClient(),
                                       settings.Address(settings.configAndroid),
                                       settings.Address(settings.configAmazon), PlatformOf(settings));
    engine::Scene::Create<ServerDataTimeHandler>(nullptr, platform::MakeNetworkHttpClient(),
                                                 settings.Address(settings.timeSource))
        ->KeepAcrossScenes();
}

void GameServices::StartWithMainScene(const LaunchOptions& options) {
    const AppSettings& settings = options.settings;
    engine::Scene::Create<PushNotificator>(nullptr, options.dataFolder);
    StartEconomy(settings);
}

void GameServices::StartEconomy(const AppSettings& settings) {
    // The goals first: every table grant tells them.
    engine::Scene::Create<GoalHandler>(nullptr);
    engine::Scene::Create<CoinManager>(nullptr, platform::MakeInterfaceReachability(settings.server));
    engine::Scene::Create<PurchaseHandler>(nullptr);
    engine::Scene::Create<TableManager>(nullptr, platform::MakeNetworkHttpClient(),
                                        settings.Address(TableManager::kDocumentName), PlatformOf(settings));
    engine::Scene::Create<DecksManager>(nullptr, platform::MakeNetworkHttpClient(),
                                        settings.Address(DecksManager::kDocumentName));
    engine::Scene::Create<LocationHandler>(nullptr, platform::MakeNetworkHttpClient(),
                                           settings.Address(LocationHandler::kMenuDocument),
                                           SaveHolder::Prefs());
}

}  // namespace spades
