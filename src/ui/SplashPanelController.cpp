#include "ui/SplashPanelController.h"

#include "engine/Scene.h"

namespace spades {

SplashPanelController::SplashPanelController(std::vector<std::string> images, float time,
                                             std::function<void()> load)
    : displayTime(time), splashImages(std::move(images)), loadMainScene(std::move(load)) {}

void SplashPanelController::Awake() {
    image = Find<engine::Image>("SplashImage");
}

void SplashPanelController::Start() {
    StartSequence(ShowSplashSreens());
}

engine::Sequence SplashPanelController::ShowSplashSreens() {
    for (const std::string& picture : splashImages) {
        image.SetPicture(picture);
        // A time of 0 still shows the picture for the one frame it takes to draw it.
        co_await engine::Seconds{displayTime};
    }
    engine::Scene::Load(loadMainScene);
}

}  // namespace spades
