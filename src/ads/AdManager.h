#pragma once
// The local advertising service: it shows the game's own creatives as a banner in its own strip, a
// closable interstitial and a rewarded video with a countdown that may be closed early. Each kind is
// asked for at start and again after every close; a kind that is not filled stays unavailable until
// its next request.

#include <array>
#include <functional>
#include <string>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace spades {

class BannerAd;
class InterstitialAd;
class RewardedVideoAd;

class AdManager : public engine::Object {
public:
    using VideoCallback = std::function<void(bool rewarded)>;
    // A video that hasn't opened within this much scaled time reports false to its caller.
    static constexpr double kOpenCheckSeconds = 1;
    // How long a video takes to open once shown.
    static constexpr double kOpenSeconds = 0.25;

    // What the service hands out from now on: whether the next requests of each kind are filled, and
    // how long the next videos take to open.
    struct Fill {
        bool interstitial = true;
        bool video = true;
        double videoOpenSeconds = kOpenSeconds;
    };

    AdManager() : Object("AdManager") {}

    static AdManager* Instance() { return instance.Get(); }

    // A new banner only when none is shown or it is of the other kind.
    void RequestBanner(bool isSinglePlayer);
    void ShowBanner();
    void HideBanner();
    bool IsBannerShown() const;

    void RequestInterstitial();
    // Nothing when no interstitial has loaded.
    void ShowInterstitial();
    bool IsInterstitialReady() const { return interstitialLoaded; }

    // The interstitials kept for single placements, each asked for and shown on its own. A slot shows
    // nothing before its first request; once closed it is asked for again.
    enum class Slot { Home, NewGame, GameOver, MultiplayerHand, MultiplayerEoG };
    void RequestInterstitial(Slot slot);
    // Nothing when the slot's interstitial has not loaded.
    void ShowInterstitial(Slot slot);
    bool IsInterstitialReady(Slot slot) const { return placementAds.at(Index(slot)).loaded; }

    void RequestRewardBasedVideo();
    // False when no video has loaded; the callback is kept all the same, until the next call replaces it.
    bool ShowRewardBasedVideo(VideoCallback callback);
    bool IsVideoReady() const { return videoLoaded; }

    // A kind switched off is unavailable at once; one switched on is asked for again unless it is showing.
    void SetFill(Fill value);
    const Fill& GetFill() const { return fill; }

    // The creatives report here.
    void OnVideoRewarded();
    void OnVideoClosed();
    void OnInterstitialClosed();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Sequence OpenVideo(double delay);
    engine::Sequence CheckVideoOpened();
    engine::Sequence CompleteVideo();
    static engine::Object* CanvasRoot();
    static std::size_t Index(Slot slot) { return static_cast<std::size_t>(slot); }
    // Puts a full-screen creative over everything; `onClosed` runs once the player has closed it.
    static engine::Ref<InterstitialAd> ShowCreative(std::function<void(AdManager&)> onClosed);
    void OnInterstitialClosed(Slot slot);

    struct SlotAd {
        bool requested = false;
        bool loaded = false;
        engine::Ref<InterstitialAd> shown;
    };

    static inline engine::Ref<AdManager> instance;

    Fill fill;
    engine::Ref<BannerAd> bannerView;
    bool bannerType = false;
    bool interstitialLoaded = false;
    engine::Ref<InterstitialAd> interstitial;
    // homeAd, newgameAd, gameoverAd, multiplayerHand and multiplayerEoG, in the order of `Slot`.
    std::array<SlotAd, 5> placementAds;
    bool videoLoaded = false;
    engine::Ref<RewardedVideoAd> video;
    VideoCallback rewardVideoFinishCallback;
    bool videoOpened = false;
    bool isRewarded = false;
};

}  // namespace spades
