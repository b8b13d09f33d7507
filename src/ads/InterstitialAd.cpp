/*
 * Closes the ad on its button and then runs the stored action.
 */
#include "ads/InterstitialAd.h"

#include "engine/Scene.h"
#include "engine/ScreenRegistry.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<InterstitialAd>();

}  // namespace

void InterstitialAd::Awake() {
    BlockWhatLiesUnder();
}

void InterstitialAd::OnButtonPressed(const std::string& name) {
    if (name != "Close") {
        return;
    }
    // Moved out first, because the action must outlive the ad, which is destroyed before it runs.
    const std::function<void()> closed = std::move(onClosed);
    engine::Scene::Destroy(*this);
    if (closed) {
        closed();
    }
}

}  // namespace spades
