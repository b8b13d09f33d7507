#include "app/Scenes.h"

#include "engine/Scene.h"
#include "engine/Templates.h"

namespace spades {
namespace {

// Moves on to the main scene once the splash scene has begun.
class SplashScene : public engine::Object {
public:
    SplashScene() : Object("Splash") {}

protected:
    void Start() override { engine::Scene::Load(&Scenes::BuildMain); }
};

}  // namespace

void Scenes::BuildSplash() {
    engine::Scene::Create<SplashScene>(nullptr);
}

void Scenes::BuildMain() {
    const auto root = engine::Templates::Instantiate<engine::Object>("Prefabs/Scenes/CanvasUIRoot", nullptr);
    engine::Templates::Instantiate<engine::Object>("Prefabs/Scenes/DynamicObjects", root.Get());
}

}  // namespace spades
