#pragma once
// A rewarded video of the game's own: a creative with a countdown over everything. The reward is
// earned when the countdown ends; the player may close it at any moment, earned or not.

#include <string>

#include "engine/Handles.h"
#include "engine/Sequence.h"
#include "ui/UIBase.h"
#include "ui/Wording.h"

namespace spades {

class RewardedVideoAd : public UIBase {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Ads/RewardedVideo";
    static constexpr int kVideoSeconds = 15;
    static constexpr int kRewardAmount = 1;
    static constexpr auto kRewardType = "coins";
    static constexpr Wording kCountdown{"RewardedVideo", "Countdown", "Reward in {}"};
    static constexpr Wording kEarned{"RewardedVideo", "Earned", "Reward earned!"};

    RewardedVideoAd() { SetName("RewardedVideo"); }

    bool IsRewarded() const { return rewarded; }

protected:
    void Awake() override;
    void Start() override;
    void OnButtonPressed(const std::string& name) override;

private:
    // Real time: a video plays on whatever the game's own clock is doing.
    engine::Sequence CountDown();
    // The share of the video played, 0 to 1, as the bar under the countdown.
    void ShowProgress(float share) const;

    engine::Text countdown;
    engine::Group progress;
    bool rewarded = false;
};

}  // namespace spades
