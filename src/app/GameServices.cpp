#include "app/GameServices.h"

#include "data/DataFetcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "platform/HttpClient.h"
#include "services/AnalyticsController.h"
#include "services/FirebasePushNotificator.h"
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

}  // namespace

void GameServices::Open(const LaunchOptions& options) {
    AnalyticsController::Open(options.dataFolder);
}

void GameServices::StartDuringSplash(const LaunchOptions& options) {
    const AppSettings& settings = options.settings;
    engine::Scene::Create<AudioController>(nullptr, AudioController::ReadPlaylist(), SoundSettings{});
    engine::Scene::Create<DataFetcher>(nullptr, platform::MakeNetworkHttpClient(),
                                       settings.Address(settings.configAndroid),
                                       settings.Address(settings.configAmazon), PlatformOf(settings));
    engine::Scene::Create<ServerDataTimeHandler>(nullptr, platform::MakeNetworkHttpClient(),
                                                 settings.Address(settings.timeSource))
        ->KeepAcrossScenes();
}

void GameServices::StartWithMainScene(const LaunchOptions& options) {
    engine::Scene::Create<FirebasePushNotificator>(nullptr, options.dataFolder);
}

}  // namespace spades
