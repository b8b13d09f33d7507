/*
 * Checks smaller services of the shell: the offline check, the splash sequence, making objects
 * from templates that may be missing, and the scale tweens. Each test creates what it needs in the
 * fixture's scene, lets time pass with Seconds or Frames, and reads the result from the objects
 * themselves or, for popups, from the children of the shared container.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/DeviceReports.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "platform/Reachability.h"
#include "ui/FxUIAnimation.h"
#include "ui/OfflineManager.h"
#include "ui/PopupUI.h"
#include "ui/SafeInstantiate.h"
#include "ui/ShellScene.h"
#include "ui/SplashPanelController.h"

namespace {

using engine::Ref;
using engine::Scene;

class Shell : public uitest::ShellScene {};

// Counts the popups that lie directly in the shared container. The cast gives null for other kinds
// of object, which are passed over.
int PopupsOpen() {
    int count = 0;
    for (engine::Object* each : spades::UIBase::DynamicObjects()->Children()) {
        count += dynamic_cast<spades::PopupUI*>(each) != nullptr ? 1 : 0;
    }
    return count;
}

TEST_F(Shell, OfflineTheCheckShowsItsPopupOncePerAskingAndOnlineItShowsNone) {
    const auto offline = Scene::Create<spades::OfflineManager>(
        nullptr, platform::MakeInterfaceReachability("http://127.0.0.1:8080"));
    engine::DeviceReports::ReportNetwork(false);
    EXPECT_FALSE(offline->IsOnline());
    EXPECT_EQ(PopupsOpen(), 0) << "asking IsOnline shows nothing";
    EXPECT_FALSE(offline->IsOnlineAndShowPopupIfNot());
    // A second asking opens a second popup on top of the first, and coming back online closes
    // neither, so the count stays at 2.
    EXPECT_FALSE(offline->IsOnlineAndShowPopupIfNot());
    EXPECT_EQ(PopupsOpen(), 2);
    EXPECT_EQ(spades::PopupUI::Instance()->Find<engine::Text>("Title").Value(), "Offline Practice Mode");

    engine::DeviceReports::ReportNetwork(true);
    EXPECT_TRUE(offline->IsOnlineAndShowPopupIfNot());
    EXPECT_EQ(PopupsOpen(), 2);
    EXPECT_TRUE(offline->IsKeptAcrossScenes());
}

TEST_F(Shell, TheSplashShowsEachPictureForItsTimeThenLoadsTheMainScene) {
    struct Case {
        const char* what;
        int pictures;
        float displayTime;
        double loadsBy;
    };
    // The main scene is due after pictures times display time: 3 * 5 = 15 seconds, or at once
    // without pictures.
    const Case cases[] = {
        {"three pictures of five seconds", 3, 5, 15},
        {"no pictures", 0, 5, 0},
        {"a time of 0 shows each for a frame", 2, 0, 2.0 / 60},
    };
    for (const Case& each : cases) {
        bool loaded = false;
        const std::vector<std::string> pictures(each.pictures, "Images/Backgrounds/Splash");
        const auto splash = engine::Templates::Instantiate<spades::SplashPanelController>(
            "Prefabs/Scenes/Splash", nullptr, pictures, each.displayTime, [&loaded] { loaded = true; });
        ASSERT_TRUE(splash);
        // The check just before the load needs a tenth of a second to spare, so the two cases that
        // load almost at once go without it. The first case is checked at 14.9 seconds.
        if (each.loadsBy > 0.1) {
            Seconds(each.loadsBy - 0.1);
            EXPECT_FALSE(loaded) << each.what;
        }
        Frames(2);
        Seconds(0.1);
        EXPECT_TRUE(loaded) << each.what;
        // Passes the Ref and not the object, because there may be no object left to refer to.
        Scene::Destroy(splash);  // the scene change has taken it already
    }
}

TEST_F(Shell, AMissingTemplateGivesNoneWithOneLineAndNoError) {
    const int errors = engine::Log::ErrorCount();
    EXPECT_FALSE(spades::SafeInstantiate::Instantiate("Prefabs/UI/NoSuchThing"));
    // A missing template is an expected outcome: the caller gets an empty result to test, and the
    // error count stays the same.
    EXPECT_EQ(engine::Log::ErrorCount(), errors);
    const auto placed = spades::SafeInstantiate::Instantiate("Prefabs/Scenes/DynamicObjects", {1, 2, 0},
                                                             engine::Quat::Euler(0, 0, 90));
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->LocalPosition(), (engine::Vec3{1, 2, 0}));
}

TEST_F(Shell, ATweenShortcutPlaysOnceLoopsOrPingPongsAndASecondOneReplacesTheFirst) {
    using Style = spades::FxUIAnimation::Style;
    struct Case {
        Style style;
        double at;
        float scale;
    };
    // The scale goes from 1 to 3 in one second. Halfway it is 2. At 1.5 seconds a single run has
    // stayed at 3, a loop is halfway through its second run, and a ping-pong is halfway back.
    const Case cases[] = {
        {Style::Once, 0.5, 2}, {Style::Once, 1.5, 3}, {Style::Loop, 1.5, 2}, {Style::PingPong, 1.5, 2}};
    for (const Case& each : cases) {
        auto card = Scene::Create<engine::Object>(nullptr, "Card");
        const auto linear = [](float t) { return t; };
        // Aims at 9 so that its effect would show. The next call has to take its place, not run
        // beside it.
        spades::FxUIAnimation::ScaleTo(*card, 1, {9, 9, 9}, linear, each.style);
        spades::FxUIAnimation::ScaleFromTo(*card, 1, {1, 1, 1}, {3, 3, 3}, linear, each.style);
        EXPECT_EQ(card->Children().size(), 1u) << "one scale tween per object";
        Seconds(each.at);
        // The scale changes by 2 a second, so the tolerance of 0.1 allows for three frames.
        EXPECT_NEAR(card->LocalScale().x, each.scale, 0.1)
            << static_cast<int>(each.style) << " at " << each.at;
        Scene::Destroy(*card);
    }
}

}  // namespace
