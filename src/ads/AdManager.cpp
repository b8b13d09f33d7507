/*
 * Keeps a loaded flag for each kind of ad and turns a show call into a creative on the canvas. A
 * request only copies the fill setting into the flag; showing clears it, and the close asks anew.
 * A rewarded video runs through three sequences: OpenVideo puts up the creative, CheckVideoOpened
 * reports a late one, and CompleteVideo delivers the result after the close. They share
 * videoOpened, isRewarded and the stored callback.
 */
#include "ads/AdManager.h"

#include "ads/BannerAd.h"
#include "ads/InterstitialAd.h"
#include "ads/RewardedVideoAd.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "ui/UIBase.h"

namespace spades {

void AdManager::Awake() {
    instance = this;
    KeepAcrossScenes();
}

void AdManager::Start() {
    RequestBanner(true);
    RequestInterstitial();
    RequestRewardBasedVideo();
}

// The creatives lie on the canvas itself, after the screens and popups, so that the banner keeps its
// strip over every screen and a full-screen ad covers everything.
engine::Object* AdManager::CanvasRoot() {
    engine::Object* screens = UIBase::DynamicObjects();
    return screens != nullptr ? screens->Parent() : nullptr;
}

void AdManager::RequestBanner(bool isSinglePlayer) {
    // A banner of the same kind is left as it is, hidden or not: a repeated request doesn't bring
    // a hidden one back, only ShowBanner does.
    if (bannerView && bannerType == isSinglePlayer) {
        return;
    }
    if (bannerView) {
        engine::Scene::Destroy(bannerView);
    }
    bannerType = isSinglePlayer;
    engine::Object* root = CanvasRoot();
    if (root == nullptr) {
        engine::Log::Warning("HandleFailedToReceiveAd event received with message: no canvas");
        return;
    }
    bannerView = engine::Templates::Instantiate<BannerAd>(BannerAd::kTemplate, root, isSinglePlayer);
    if (bannerView) {
        engine::Log::Info("HandleBannerAdLoaded event received");
    }
}

void AdManager::ShowBanner() {
    if (bannerView) {
        bannerView->SetShown(true);
    }
}

void AdManager::HideBanner() {
    if (bannerView) {
        bannerView->SetShown(false);
    }
}

bool AdManager::IsBannerShown() const {
    return bannerView && bannerView->IsShown();
}

void AdManager::RequestInterstitial() {
    // Nothing is downloaded, so the answer is known as soon as this returns.
    interstitialLoaded = fill.interstitial;
    if (interstitialLoaded) {
        engine::Log::Info("HandleInterstitialLoaded event received");
    } else {
        engine::Log::Warning("HandleInterstitialFailedToLoad event received with message: No fill");
    }
}

void AdManager::ShowInterstitial() {
    // All three are checked before the flag is cleared, so a call refused because an ad is up or
    // there is no canvas keeps the loaded one for later.
    if (!interstitialLoaded || interstitial || CanvasRoot() == nullptr) {
        engine::Log::Info("Interstitial is not ready yet");
        return;
    }
    interstitialLoaded = false;
    interstitial = ShowCreative([](AdManager& manager) { manager.OnInterstitialClosed(); });
    engine::Log::Info("HandleInterstitialOpened event received");
}

engine::Ref<InterstitialAd> AdManager::ShowCreative(std::function<void(AdManager&)> onClosed) {
    auto creative = engine::Templates::Instantiate<InterstitialAd>(InterstitialAd::kTemplate, CanvasRoot());
    if (creative) {
        creative->SetOnClosed([onClosed = std::move(onClosed)] {
            // The manager is looked up at the close instead of being captured, so the action is
            // skipped if there is none by then.
            if (AdManager* manager = Instance()) {
                onClosed(*manager);
            }
        });
    }
    return creative;
}

void AdManager::OnInterstitialClosed() {
    engine::Log::Info("HandleInterstitialClosed event received");
    RequestInterstitial();
}

namespace {

// The home and new-game placementAds report only their close.
bool ReportsLoadAndOpen(AdManager::Slot slot) {
    return slot != AdManager::Slot::Home && slot != AdManager::Slot::NewGame;
}

}  // namespace

void AdManager::RequestInterstitial(Slot slot) {
    // The slot's number is its place in the array, from Home at 0 to MultiplayerEoG at 4. A sixth
    // slot needs a larger array, or at() throws.
    SlotAd& ad = placementAds.at(Index(slot));
    // Stays true from the first request on; SetFill uses it to tell which slots to ask for again.
    ad.requested = true;
    ad.loaded = fill.interstitial;
    if (!ReportsLoadAndOpen(slot)) {
        return;
    }
    if (ad.loaded) {
        engine::Log::Info("HandleInterstitialLoaded event received");
    } else {
        engine::Log::Warning("HandleInterstitialFailedToLoad event received with message: No fill");
    }
}

void AdManager::ShowInterstitial(Slot slot) {
    SlotAd& ad = placementAds.at(Index(slot));
    if (!ad.loaded || ad.shown || CanvasRoot() == nullptr) {
        engine::Log::Info("Interstitial is not ready yet");
        return;
    }
    ad.loaded = false;
    // The slot is captured by value, so the close renews this slot alone and leaves the general
    // interstitial as it was.
    ad.shown = ShowCreative([slot](AdManager& manager) { manager.OnInterstitialClosed(slot); });
    if (ReportsLoadAndOpen(slot)) {
        engine::Log::Info("HandleInterstitialOpened event received");
    }
}

void AdManager::OnInterstitialClosed(Slot slot) {
    engine::Log::Info("HandleInterstitialClosed event received");
    RequestInterstitial(slot);
}

void AdManager::RequestRewardBasedVideo() {
    videoLoaded = fill.video;
    if (videoLoaded) {
        engine::Log::Info("HandleRewardBasedVideoLoaded event received");
    } else {
        engine::Log::Warning("HandleRewardBasedVideoFailedToLoad event received with message: No fill");
    }
}

bool AdManager::ShowRewardBasedVideo(VideoCallback callback) {
    rewardVideoFinishCallback = std::move(callback);
    if (!videoLoaded || video) {
        engine::Log::Info("Reward based video ad is not ready yet");
        return false;
    }
    engine::Log::Info("Showing Reward Video");
    // All three start afresh for this video. With videoLoaded down, a second call is refused until
    // the next request, and the sequences read only what this video sets.
    videoLoaded = false;
    videoOpened = false;
    isRewarded = false;
    // At the default 0.25 seconds the video opens before the check at 1 second and the caller
    // hears one result. With videoOpenSeconds at 3 the caller hears false at 1 second and the
    // result after the close.
    StartSequence(CheckVideoOpened());
    StartSequence(OpenVideo(fill.videoOpenSeconds));
    return true;
}

engine::Sequence AdManager::OpenVideo(double delay) {
    // This wait counts real time and the check's counts scaled time: at half speed the check comes
    // after 2 real seconds, the opening still after 0.25.
    co_await engine::RealSeconds{delay};
    engine::Object* root = CanvasRoot();
    // Without a canvas videoOpened stays false, and so CheckVideoOpened reports false to the
    // caller.
    if (root == nullptr) {
        co_return;
    }
    video = engine::Templates::Instantiate<RewardedVideoAd>(RewardedVideoAd::kTemplate, root);
    videoOpened = true;
    engine::Log::Info("HandleRewardBasedVideoOpened event received");
}

engine::Sequence AdManager::CheckVideoOpened() {
    co_await engine::Seconds{kOpenCheckSeconds};
    if (!videoOpened && rewardVideoFinishCallback) {
        // Kept: the video may still open and report its result at its close.
        const VideoCallback callback = rewardVideoFinishCallback;
        callback(false);
    }
}

void AdManager::OnVideoRewarded() {
    isRewarded = true;
    engine::Log::Info("HandleRewardBasedVideoRewarded event received for {} {}",
                      RewardedVideoAd::kRewardAmount, RewardedVideoAd::kRewardType);
}

void AdManager::OnVideoClosed() {
    engine::Log::Info("HandleRewardBasedVideoClosed event received");
    StartSequence(CompleteVideo());
}

// The caller hears the result on a frame after the close, never inside the creative's own button.
engine::Sequence AdManager::CompleteVideo() {
    co_await engine::NextFrame{};
    // Both are taken out before the callback runs, so a callback that starts another video can
    // store its own without losing it here.
    const VideoCallback callback = std::exchange(rewardVideoFinishCallback, {});
    const bool rewarded = std::exchange(isRewarded, false);
    videoOpened = false;
    // Asked for before the callback, which may then find the next video already loaded.
    RequestRewardBasedVideo();
    if (callback) {
        callback(rewarded);
    }
}

void AdManager::SetFill(Fill value) {
    fill = value;
    // Switching off drops the loaded ad but not one on screen; that one's close asks again and
    // gets no fill.
    if (!fill.interstitial) {
        interstitialLoaded = false;
    } else if (!interstitialLoaded && !interstitial) {
        RequestInterstitial();
    }
    for (std::size_t i = 0; i < placementAds.size(); ++i) {
        SlotAd& ad = placementAds.at(i);
        if (!fill.interstitial) {
            // A slot the game has never asked for stays empty. If only GameOver was requested,
            // switching the fill back on loads index 2 and leaves the other four alone.
            ad.loaded = false;
        } else if (ad.requested && !ad.loaded && !ad.shown) {
            RequestInterstitial(static_cast<Slot>(i));
        }
    }
    if (!fill.video) {
        videoLoaded = false;
    } else if (!videoLoaded && !video) {
        RequestRewardBasedVideo();
    }
}

}  // namespace spades
