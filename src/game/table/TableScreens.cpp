/*
 * Looks up the scene's two layers by name and fades groups. Each call searches anew, so no pointer
 * to a replaced screen is kept here.
 */
#include "game/table/TableScreens.h"

#include "engine/Scene.h"
#include "engine/Tween.h"

namespace spades {
namespace {

// The names of the main scene's canvas layer and of the game screen's template root.
constexpr auto kDynamicObjects = "CanvasUIRoot/DynamicObjects";
constexpr auto kGameScreen = "GameSimulation";
constexpr auto kMessageContainer = "MessageContainer";

}  // namespace

engine::Object* TableScreens::DynamicObjects() {
    return engine::Scene::Find(kDynamicObjects);
}

engine::Group TableScreens::MessageContainer() {
    const engine::Object* screen = engine::Scene::Find(kGameScreen);
    return screen != nullptr ? screen->Find<engine::Group>(kMessageContainer) : engine::Group();
}

engine::Sequence TableScreens::Fade(engine::Group group, float from, float to) {
    // An unbound group ends the sequence at once, without waiting.
    if (!group.IsBound()) {
        co_return;
    }
    group.SetOpacity(from);
    co_await engine::Tween::Fade(group, to, kFadeSeconds, engine::Ease::Linear, engine::Clock::Real);
    // Sets the end value outright, whatever the tween's last step left.
    group.SetOpacity(to);
}

}  // namespace spades
