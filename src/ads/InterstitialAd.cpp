#include "ads/InterstitialAd.h"

#include "ads/AdManager.h"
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
    engine::Scene::Destroy(*this);
    if (AdManager* manager = AdManager::Instance()) {
        manager->OnInterstitialClosed();
    }
}

}  // namespace spades
