/*
 * Gives each location id two background paths and puts a random one, or the default, on the
 * scene's root image. The instance keeps itself across scenes, so the screens share it through
 * Instance.
 */
#include "ui/locations/LocationBackgroundHandler.h"

#include "economy/LocationHandler.h"
#include "engine/Handles.h"
#include "engine/Random.h"
#include "engine/Scene.h"

namespace spades {

LocationBackgroundHandler::LocationBackgroundHandler() : Object("LocationBackgroundHandler") {
    for (std::int32_t id = 0; id < LocationHandler::MAX_LOCATIONS; ++id) {
        const std::string prefix = "Images/Locations/Location" + std::to_string(id) + "Background";
        backgrounds.push_back({prefix + "A", prefix + "B"});
    }
}

void LocationBackgroundHandler::Awake() {
    instance = this;
    KeepAcrossScenes();
}

void LocationBackgroundHandler::SetLocation(std::int32_t locationId) {
    if (locationId < 0 || locationId >= static_cast<std::int32_t>(backgrounds.size())) {
        return;
    }
    const auto& sprites = backgrounds[static_cast<std::size_t>(locationId)];
    if (!sprites.empty()) {
        // The index must stay below the size, so this relies on Range leaving out its upper bound:
        // with two pictures, 0 or 1.
        Show(sprites[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(sprites.size())))]);
    }
}

void LocationBackgroundHandler::SetDefaultBackground() {
    Show(kDefaultSprite);
}

void LocationBackgroundHandler::Show(const std::string& sprite) {
    // Recorded before the lookup, so Shown reports the choice even when the scene has no root to
    // draw it on.
    shown = sprite;
    if (const engine::Object* root = engine::Scene::Find(kRootPath)) {
        root->Find<engine::Image>(kImageName).SetPicture(sprite);
    }
}

}  // namespace spades
