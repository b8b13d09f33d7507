/*
 * Passes the game's ad calls on to the AdManager and skips them when there is none. An
 * interstitial request is also announced through an event, and a rewarded video is logged once the
 * manager has accepted it.
 */
#include "ads/AdController.h"

#include "ads/AdManager.h"
#include "data/LocalDataManager.h"
#include "services/AnalyticsController.h"

namespace spades {

void AdController::Awake() {
    instance = this;
    KeepAcrossScenes();
}

void AdController::ShowInterstitial(const std::string& location) {
    const LocalDataManager* save = LocalDataManager::Instance();
    // Without a save the option can't be read, so it counts as off and no listener hears the
    // request.
    if (save == nullptr || !save->FullscreenAds) {
        return;
    }
    if (AdManager* manager = AdManager::Instance()) {
        manager->ShowInterstitial();
    }
    OnInterstitialRequested.Raise(location);
}

bool AdController::ShowRewardVideo(VideoCallback onVideoEnd) {
    AdManager* manager = AdManager::Instance();
    if (manager == nullptr || !manager->ShowRewardBasedVideo(std::move(onVideoEnd))) {
        return false;
    }
    const LocalDataManager* save = LocalDataManager::Instance();
    // Logged when the video is accepted, not when its reward is earned.
    AnalyticsController::LogCustomEvent(
        kWatchRewardEvent, {{"coinbalance", save != nullptr ? save->Coins() : 0}, {"gameID", "0"}});
    return true;
}

void AdController::RequestBanner(bool /*isSinglePlayer*/) {
    if (AdManager* manager = AdManager::Instance()) {
        manager->RequestBanner(true);
    }
}

void AdController::ShowBanner() {
    if (AdManager* manager = AdManager::Instance()) {
        manager->ShowBanner();
    }
}

void AdController::HideBanner() {
    if (AdManager* manager = AdManager::Instance()) {
        manager->HideBanner();
    }
}

}  // namespace spades
