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
    interstitialLoaded = fill.interstitial;
    if (interstitialLoaded) {
        engine::Log::Info("HandleInterstitialLoaded event received");
    } else {
        engine::Log::Warning("HandleInterstitialFailedToLoad event received with message: No fill");
    }
}

void AdManager::ShowInterstitial() {
    engine::Object* root = CanvasRoot();
    if (!interstitialLoaded || interstitial || root == nullptr) {
        engine::Log::Info("Interstitial is not ready yet");
        return;
    }
    interstitialLoaded = false;
    interstitial = engine::Templates::Instantiate<InterstitialAd>(InterstitialAd::kTemplate, root);
    if (interstitial) {
        interstitial->SetOnClosed([] {
            if (AdManager* manager = Instance()) {
                manager->OnInterstitialClosed();
            }
        });
    }
    engine::Log::Info("HandleInterstitialOpened event received");
}

void AdManager::OnInterstitialClosed() {
    engine::Log::Info("HandleInterstitialClosed event received");
    RequestInterstitial();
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
    videoLoaded = false;
    videoOpened = false;
    isRewarded = false;
    StartSequence(CheckVideoOpened());
    StartSequence(OpenVideo(fill.videoOpenSeconds));
    return true;
}

engine::Sequence AdManager::OpenVideo(double delay) {
    co_await engine::RealSeconds{delay};
    engine::Object* root = CanvasRoot();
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
    const VideoCallback callback = std::exchange(rewardVideoFinishCallback, {});
    const bool rewarded = std::exchange(isRewarded, false);
    videoOpened = false;
    RequestRewardBasedVideo();
    if (callback) {
        callback(rewarded);
    }
}

void AdManager::SetFill(Fill value) {
    fill = value;
    if (!fill.interstitial) {
        interstitialLoaded = false;
    } else if (!interstitialLoaded && !interstitial) {
        RequestInterstitial();
    }
    if (!fill.video) {
        videoLoaded = false;
    } else if (!videoLoaded && !video) {
        RequestRewardBasedVideo();
    }
}

}  // namespace spades
