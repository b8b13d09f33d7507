#include "ads/AppOpenAdManager.h"

#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "ui/UIBase.h"

namespace spades {

void AppOpenAdManager::Awake() {
    instance = this;
    KeepAcrossScenes();
}

bool AppOpenAdManager::IsAdAvailable() const {
    return ad && engine::Calendar::UtcNow() - loadTime < kFreshFor;
}

// The creative is the game's own, so a load fails only where there is no canvas to show it on.
void AppOpenAdManager::LoadAd() {
    if (UIBase::DynamicObjects() == nullptr) {
        engine::Log::Warning("Failed to load the ad. (reason: no canvas)");
        return;
    }
    ad = true;
    loadTime = engine::Calendar::UtcNow();
}

void AppOpenAdManager::ShowAdIfAvailable() {
    engine::Object* screens = UIBase::DynamicObjects();
    if (!IsAdAvailable() || isShowingAd || screens == nullptr) {
        return;
    }
    const auto shown =
        engine::Templates::Instantiate<InterstitialAd>(InterstitialAd::kTemplate, screens->Parent());
    if (!shown) {
        engine::Log::Warning("Failed to present the ad (reason: the creative could not be made)");
        ad = false;
        LoadAd();
        return;
    }
    shown->SetOnClosed([] {
        if (AppOpenAdManager* manager = Instance()) {
            manager->OnDismissed();
        }
    });
    engine::Log::Info("Displayed app open ad");
    isShowingAd = true;
    // The game's own creative counts as seen the moment it is on screen.
    engine::Log::Info("Recorded ad impression");
}

void AppOpenAdManager::OnDismissed() {
    engine::Log::Info("Closed app open ad");
    ad = false;
    isShowingAd = false;
    LoadAd();
}

}  // namespace spades
