/*
 * Drives the ad front inside a running places scene and checks what callers hear and which ad
 * canvases stand under CanvasUIRoot. A test typically sets what can be filled, asks for an ad,
 * lets frames or seconds pass, presses the ad's Close button and looks again. The frames between a
 * request and its check matter: canvases get a frame to come or go, and a video's result reaches
 * the caller after the close.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/AppOpenAdManager.h"
#include "ads/BannerAd.h"
#include "engine/Time.h"
#include "ui/locations/PlacesScene.h"

namespace uitest {
namespace {

using spades::AdController;
using spades::AdManager;
using spades::RewardedVideoAd;

class AdFrontTest : public PlacesScene {
protected:
    // The return value tells whether a video was taken on; the reward itself comes later through
    // the callback, which adds to heard.
    bool Show() {
        return AdController::Instance()->ShowRewardVideo(
            [this](bool rewarded) { heard.push_back(rewarded); });
    }
    static engine::Object* Video() { return engine::Scene::Find("CanvasUIRoot/RewardedVideo"); }
    static engine::Object* Interstitial() { return engine::Scene::Find("CanvasUIRoot/Interstitial"); }
    void Close(engine::Object* ad) {
        // A failed ASSERT leaves just this helper, so a missing ad is reported without a press on
        // a null pointer, and the calling test runs on.
        ASSERT_NE(ad, nullptr);
        ad->OnButtonPressed(std::string_view("Close"));
    }

    std::vector<bool> heard;
};

TEST_F(AdFrontTest, WithNoVideoReadyEveryCallerHearsFalseAtOnceAndNothingLater) {
    ads->SetFill({.video = false});
    EXPECT_FALSE(Show());
    EXPECT_FALSE(Show());
    Seconds(3);
    // The false each caller gets is the return value alone; three seconds later the callback still
    // hasn't run.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Video(), nullptr);
}

// What the caller hears of a video, by how long it took to open and when it was closed.
TEST_F(AdFrontTest, ACallerHearsWhetherTheVideoEarnedItsRewardOnAFrameAfterTheClose) {
    struct Case {
        const char* name;
        double openSeconds;
        double closeAfter;  // from the show
        std::vector<bool> heard;
    };
    // closeAfter counts from the show, so a slow opening uses up part of it. With 1.2 seconds to
    // open, closing at kVideoSeconds + 2 leaves 0.8 seconds to spare, while + 1 would close 0.2
    // seconds before the end. That caller hears twice: false first, then true.
    const Case cases[] = {
        {"watched", AdManager::kOpenSeconds, RewardedVideoAd::kVideoSeconds + 1, {true}},
        {"closed early", AdManager::kOpenSeconds, 3, {false}},
        {"late, then watched", 1.2, RewardedVideoAd::kVideoSeconds + 2, {false, true}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        heard.clear();
        ads->SetFill({.video = true, .videoOpenSeconds = each.openSeconds});
        ASSERT_TRUE(Show());
        Seconds(each.closeAfter);
        // A copy, since the callback goes on adding to heard itself.
        const std::vector<bool> beforeClose = heard;
        Close(Video());
        EXPECT_EQ(heard, beforeClose) << "nothing in the close's own frame";
        Frames(2);
        EXPECT_EQ(heard, each.heard);
        EXPECT_TRUE(ads->IsVideoReady()) << "the next video is asked for";
    }
}

TEST_F(AdFrontTest, InterstitialsShowOnlyWithTheOptionOnAndTheirPlacementIsHeardEvenUnfilled) {
    std::vector<std::string> placements;
    const auto listener = engine::Scene::Create<engine::Object>(nullptr);
    AdController::OnInterstitialRequested.Add(
        *listener, [&placements](const std::string& where) { placements.push_back(where); });
    AdController::Instance()->ShowInterstitial("EoG");
    EXPECT_EQ(Interstitial(), nullptr);
    EXPECT_TRUE(placements.empty()) << "with the option off nothing is heard either";

    save->FullscreenAds = true;
    AdController::Instance()->ShowInterstitial("default");
    Frames(1);
    EXPECT_NE(Interstitial(), nullptr);
    Close(Interstitial());
    Frames(1);
    // The last request goes unfilled yet its placement is still heard. The list therefore holds
    // default and ExitGame, and lacks EoG, which was asked for with the option off.
    ads->SetFill({.interstitial = false});
    AdController::Instance()->ShowInterstitial("ExitGame");
    Frames(1);
    EXPECT_EQ(Interstitial(), nullptr);
    EXPECT_EQ(placements, (std::vector<std::string>{"default", "ExitGame"}));
}

TEST_F(AdFrontTest, APlacementSlotShowsOnlyAfterItsRequestAndIsAskedForAgainOnceClosed) {
    using Slot = AdManager::Slot;
    for (const Slot slot :
         {Slot::Home, Slot::NewGame, Slot::GameOver, Slot::MultiplayerHand, Slot::MultiplayerEoG}) {
        SCOPED_TRACE(static_cast<int>(slot));
        // The round before ended with interstitials unfilled, so the fill is put back before this
        // slot makes its request.
        ads->SetFill({});
        ads->ShowInterstitial(slot);
        Frames(1);
        EXPECT_EQ(Interstitial(), nullptr) << "never asked for";
        ads->RequestInterstitial(slot);
        ads->ShowInterstitial(slot);
        Frames(1);
        // Showing uses up the slot's own ad. After the close it is ready again without a second
        // RequestInterstitial from the test.
        EXPECT_FALSE(ads->IsInterstitialReady(slot));
        EXPECT_TRUE(ads->IsInterstitialReady()) << "the general interstitial is another ad";
        Close(Interstitial());
        Frames(1);
        EXPECT_TRUE(ads->IsInterstitialReady(slot));
        // The slot is ready at this point, so the fill also counts at the moment of the show.
        ads->SetFill({.interstitial = false});
        ads->ShowInterstitial(slot);
        Frames(1);
        EXPECT_EQ(Interstitial(), nullptr) << "unfilled";
    }
}

TEST_F(AdFrontTest, TheBannerKeepsToItsStripAndAnotherRequestLeavesIt) {
    const auto* banner = engine::Scene::Find("CanvasUIRoot/Banner");
    ASSERT_NE(banner, nullptr);
    const auto strip = banner->Find<engine::Group>("Banner");
    // Position and height add up to 1920: 1815 + 105.
    EXPECT_EQ(strip.CanvasPosition().y, 1920 - 105);
    EXPECT_EQ(strip.Size().y, 105);
    AdController::Instance()->RequestBanner(false);
    Frames(1);
    // The same pointer as before, so the second request neither replaced the banner nor took it
    // down.
    EXPECT_EQ(engine::Scene::Find("CanvasUIRoot/Banner"), banner);
    EXPECT_TRUE(ads->IsBannerShown());
}

TEST_F(AdFrontTest, TheAppOpenAdShowsWhileFreshAndLoadsAgainOnceClosed) {
    const auto appOpen = engine::Scene::Create<spades::AppOpenAdManager>(nullptr);
    const auto loaded = std::chrono::system_clock::now();
    engine::Calendar::SetStart(loaded);
    appOpen->LoadAd();
    ASSERT_TRUE(appOpen->IsAdAvailable());
    appOpen->ShowAdIfAvailable();
    // Asked for twice before a frame passes; a single close must then leave no canvas behind.
    appOpen->ShowAdIfAvailable();
    Frames(1);
    EXPECT_TRUE(appOpen->IsShowingAd());
    Close(Interstitial());
    Frames(1);
    EXPECT_FALSE(appOpen->IsShowingAd());
    EXPECT_EQ(Interstitial(), nullptr) << "one creative for the two requests";
    EXPECT_TRUE(appOpen->IsAdAvailable()) << "loaded again";

    // Moves the calendar on by kFreshFor from the first setting. An ad of that age is no longer
    // offered, and the show request that follows brings nothing up.
    engine::Calendar::SetStart(loaded + spades::AppOpenAdManager::kFreshFor);
    EXPECT_FALSE(appOpen->IsAdAvailable()) << "four hours on";
    appOpen->ShowAdIfAvailable();
    Frames(1);
    EXPECT_EQ(Interstitial(), nullptr);
}

}  // namespace
}  // namespace uitest
