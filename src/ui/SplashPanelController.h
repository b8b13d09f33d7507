#pragma once
// The splash scene: shows each splash picture for its time, one after the other, on scaled time, and then
// loads the main scene, the program's one scene change.

#include <functional>
#include <string>
#include <vector>

#include "engine/Handles.h"
#include "engine/Object.h"
#include "engine/Sequence.h"

namespace spades {

class SplashPanelController : public engine::Object {
public:
    static constexpr float kDefaultDisplayTime = 5;

    // `loadMainScene` builds the main scene once the last picture has had its time.
    SplashPanelController(std::vector<std::string> splashImages, float displayTime,
                          std::function<void()> loadMainScene);

    engine::Sequence ShowSplashSreens();

protected:
    void Awake() override;
    void Start() override;

private:
    float displayTime = kDefaultDisplayTime;
    // Resource paths of the pictures, in the order shown.
    std::vector<std::string> splashImages;
    std::function<void()> loadMainScene;
    engine::Image image;
};

}  // namespace spades
