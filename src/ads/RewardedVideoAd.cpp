/*
 * Runs the advert as a countdown sequence that tells AdManager of the reward when it ends, while
 * the Close button can destroy the screen and report the closing at any point.
 */
#include "ads/RewardedVideoAd.h"

#include "ads/AdManager.h"
#include "engine/Scene.h"
#include "engine/ScreenRegistry.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<RewardedVideoAd>();

}  // namespace

void RewardedVideoAd::Awake() {
    BlockWhatLiesUnder();
    countdown = Find<engine::Text>("Countdown");
    progress = Find<engine::Group>("Progress");
}

void RewardedVideoAd::Start() {
    StartSequence(CountDown());
}

engine::Sequence RewardedVideoAd::CountDown() {
    // With 15 seconds the bar starts at 0/15 and the last pass shows 14/15, so the full bar is set
    // after the loop.
    for (int left = kVideoSeconds; left > 0; --left) {
        countdown.SetText(kCountdown.Format(left));
        ShowProgress(static_cast<float>(kVideoSeconds - left) / kVideoSeconds);
        co_await engine::RealSeconds{1};
    }
    ShowProgress(1);
    // Set before AdManager is told, so IsRewarded already answers true during that call.
    rewarded = true;
    countdown.SetText(kEarned.Text());
    if (AdManager* manager = AdManager::Instance()) {
        manager->OnVideoRewarded();
    }
}

void RewardedVideoAd::ShowProgress(float share) const {
    // At width 300, a share of 0.2 puts the bar at 60 - 300 = -240, and a share of 1 at 0.
    const float width = progress.Size().x;
    progress.SetPosition({width * share - width, 0});
}

void RewardedVideoAd::OnButtonPressed(const std::string& name) {
    if (name != "Close") {
        return;
    }
    engine::Scene::Destroy(*this);
    if (AdManager* manager = AdManager::Instance()) {
        manager->OnVideoClosed();
    }
}

}  // namespace spades
