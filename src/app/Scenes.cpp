#include "app/Scenes.h"

#include <optional>

#include "app/GameServices.h"
#include "engine/Scene.h"
#include "engine/Templates.h"

namespace spades {
namespace {

// What the game was started with, for the main scene that the splash scene builds.
std::optional<LaunchOptions> launched;

// Moves on to the main scene once the splash scene has begun.
class SplashScene : public engine::Object {
public:
    SplashScene() : Object("Splash") {}

protected:
    void Start() override { engine::Scene::Load(&Scenes::BuildMain); }
};

}  // namespace

void Scenes::BuildSplash(const LaunchOptions& options) {
    launched = options;
    GameServices::Open(options);
    GameServices::StartDuringSplash(options);
    engine::Scene::Create<SplashScene>(nullptr);
}

void Scenes::BuildMain() {
    const auto root = engine::Templates::Instantiate<engine::Object>("Prefabs/Scenes/CanvasUIRoot", nullptr);
    engine::Templates::Instantiate<engine::Object>("Prefabs/Scenes/DynamicObjects", root.Get());
    GameServices::StartWithMainScene(*launched);
}

}  // namespace spades
