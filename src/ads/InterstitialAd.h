#pragma once
// A full-screen ad of the game's own: one creative over everything, until the player closes it.

#include <functional>
#include <string>

#include "ui/UIBase.h"

namespace spades {

class InterstitialAd : public UIBase {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Ads/Interstitial";

    InterstitialAd() { SetName("Interstitial"); }

    // Runs once the player has closed the ad.
    void SetOnClosed(std::function<void()> action) { onClosed = std::move(action); }

protected:
    void Awake() override;
    void OnButtonPressed(const std::string& name) override;

private:
    std::function<void()> onClosed;
};

}  // namespace spades
