#pragma once
// The game's one way to its ads: interstitials by placement, rewarded videos with a callback that
// learns whether the reward was earned, and the banner at the foot of the canvas.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace spades {

class AdController : public engine::Object {
public:
    using VideoCallback = std::function<void(bool rewarded)>;
    static constexpr auto kWatchRewardEvent = "adWatchReward";

    AdController() : Object("AdController") {}

    static AdController* Instance() { return instance.Get(); }

    // Seconds without full-screen ads that a watched rewarded interstitial earns.
    static inline std::int32_t RewardedInterstitialAdReward = 330;
    // Hears the placement of every interstitial asked for while full-screen ads are on.
    static inline engine::Event<std::string> OnInterstitialRequested;

    // Only while the player's full-screen-ads option is on; the placement reaches the listeners whether
    // or not an ad was ready.
    void ShowInterstitial(const std::string& location);
    // False at once, with no callback ever, when no video is ready. Otherwise the callback comes on a
    // later frame: false when the video hasn't opened within a second, and at its close whether the
    // reward was earned, so a late video calls it twice.
    bool ShowRewardVideo(VideoCallback onVideoEnd);
    // Every request asks for the single-player banner.
    void RequestBanner(bool isSinglePlayer);
    void ShowBanner();
    void HideBanner();

protected:
    void Awake() override;

private:
    static inline engine::Ref<AdController> instance;
};

}  // namespace spades
