#include "app/Scenes.h"

#include <optional>
#include <string>
#include <vector>

#include "app/GameServices.h"
#include "app/LanguageTexts.h"
#include "app/SaveHolder.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "platform/Reachability.h"
#include "ui/OfflineManager.h"
#include "ui/ScreenManager.h"
#include "ui/SplashPanelController.h"
#include "ui/menus/MainMenu.h"

namespace spades {
namespace {

constexpr auto kSplashTemplate = "Prefabs/Scenes/Splash";
constexpr auto kSplashPicture = "Images/Backgrounds/Splash";

// What the game was started with, for the main scene that the splash scene builds.
std::optional<LaunchOptions> launched;

}  // namespace

void Scenes::BuildSplash(const LaunchOptions& options) {
    launched = options;
    GameServices::Open(options);
    LanguageTexts::Open();
    SaveHolder::Open(options.dataFolder);
    // The services that need nothing of the main scene start here, during the splash, and outlive it.
    GameServices::StartDuringSplash(options);
    engine::Scene::Create<OfflineManager>(nullptr,
                                          platform::MakeInterfaceReachability(options.settings.server));
    engine::Templates::Instantiate<SplashPanelController>(kSplashTemplate, nullptr,
                                                          std::vector<std::string>{kSplashPicture},
                                                          kSplashSeconds, &Scenes::BuildMain);
}

void Scenes::BuildMain() {
    const auto root = engine::Templates::Instantiate<engine::Object>("Prefabs/Scenes/CanvasUIRoot", nullptr);
    engine::Templates::Instantiate<engine::Object>("Prefabs/Scenes/DynamicObjects", root.Get());
    engine::Scene::Create<ScreenManager>(nullptr, [] { MainMenu::ShowUI(); });
    GameServices::StartWithMainScene(*launched);
}

}  // namespace spades
