#pragma once
// The app-open ad: one of the game's own full-screen creatives, kept ready for up to four hours after
// it was loaded and shown on request while it is fresh.

#include <chrono>
#include <optional>

#include "ads/InterstitialAd.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace spades {

class AppOpenAdManager : public engine::Object {
public:
    static constexpr std::chrono::hours kFreshFor{4};

    AppOpenAdManager() : Object("AppOpenAdManager") {}

    static AppOpenAdManager* Instance() { return instance.Get(); }

    // An ad has loaded and fewer than four hours have passed since.
    bool IsAdAvailable() const;
    void LoadAd();
    // Nothing while no fresh ad is held or one is showing.
    void ShowAdIfAvailable();
    bool IsShowingAd() const { return isShowingAd; }

protected:
    void Awake() override;

private:
    void OnDismissed();

    static inline engine::Ref<AppOpenAdManager> instance;

    bool ad = false;
    bool isShowingAd = false;
    std::chrono::system_clock::time_point loadTime;
};

}  // namespace spades
