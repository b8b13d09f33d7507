/*
 * Tests the shell's small widgets against a template made for them, in a headless scene. The
 * fixture writes the template and instantiates it as the screen; a test then usually creates one
 * widget on that screen, hands it handles to named parts, and reads the same parts back to see
 * what the widget did. Time passes only through Frames and Seconds, which counts 60 frames to a
 * second, so the timed checks sit a little before and a little after the moment they are about.
 */
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "ui/ShellScene.h"
#include "ui/widgets/ButtonExtraEvents.h"
#include "ui/widgets/ButtonToggler.h"
#include "ui/widgets/CompositeToggle.h"
#include "ui/widgets/CountAnimation.h"
#include "ui/widgets/MaterialOffsetAnimator.h"
#include "ui/widgets/RowsInTurn.h"
#include "ui/widgets/Spinner.h"
#include "ui/widgets/Ticker.h"

namespace {

using engine::Ref;
using engine::Scene;

constexpr auto kWidgets = "Prefabs/Test/Widgets";
// The object names are the keys that Part looks up, so a renamed item breaks the tests that use
// it. Some starting states matter too: Buy is disabled, On and Disabled are hidden, and Rows is
// 250 high, which decides how many rows make its first screenful.
constexpr auto kWidgetsQml = R"(
import QtQuick
import Kit
Item {
    width: Theme.canvasWidth
    height: Theme.canvasHeight
    Ticker { objectName: "News"; width: parent.width; label.objectName: "NewsLine" }
    Label { objectName: "Coins"; y: 100; width: 600 }
    Button { objectName: "Buy"; y: 200; width: 300; text: "Buy"; enabled: false }
    Label { objectName: "BuyLabel"; y: 200; x: 400; width: 300; text: "5,000" }
    Item { objectName: "On"; visible: false }
    Item { objectName: "Off" }
    Item { objectName: "Disabled"; visible: false }
    Toggle { objectName: "Sound"; y: 400; width: 400 }
    Item { objectName: "OnImage" }
    Item { objectName: "OffImage" }
    ScrollingImage { objectName: "Haze"; y: 500; width: 400; height: 100 }
    ScrollList { objectName: "Rows"; y: 600; width: 400; height: 250 }
}
)";

class Widgets : public uitest::ShellScene {
protected:
    // The base comes first because it creates the folder that WriteTemplate writes to and the
    // runtime that Instantiate needs. A failed assertion here keeps the test's body from running
    // with a null screen.
    void SetUp() override {
        ShellScene::SetUp();
        WriteTemplate(kWidgets, kWidgetsQml);
        screen = engine::Templates::Instantiate<engine::Object>(kWidgets, nullptr);
        ASSERT_TRUE(screen);
    }

    template <class H>
    H Part(const char* name) const {
        return screen->Find<H>(name);
    }

    // How many pixels of the window the scrolling picture is wide.
    float HazePixels() const { return Part<engine::ScrollingImage>("Haze").SizeInPixels().x; }

    Ref<engine::Object> screen;
};

TEST_F(Widgets, ACounterTakesATenthOfASecondAStepBetweenATenthAndTwoSeconds) {
    struct Case {
        int from;
        int to;
        double seconds;
    };
    // At a tenth of a second a step, 0 to 1 takes 0.1 s and 0 to 5 takes 0.5 s. From 100 down to
    // 40 is 60 steps, which would be 6 s, and 500 steps would be 50 s, so both are held to 2 s.
    const Case cases[] = {{0, 1, 0.1}, {0, 5, 0.5}, {100, 40, 2}, {0, 500, 2}};
    for (const Case& each : cases) {
        const auto counter = Scene::Create<spades::CountAnimation>(screen.Get(), Part<engine::Text>("Coins"));
        counter->SetStart(each.from, "+", " coins");
        EXPECT_EQ(Part<engine::Text>("Coins").Value(), "+" + std::to_string(each.from) + " coins");
        counter->SetFinal(each.to);
        Frames(1);
        // The two waits straddle the end of the count. For 0.5 s the counter must still run after
        // one frame and 0.45 s, and must have stopped 0.1 s later.
        Seconds(each.seconds - 0.05);
        EXPECT_TRUE(counter->IsRunning()) << each.from << " to " << each.to;
        Seconds(0.1);
        EXPECT_FALSE(counter->IsRunning()) << each.from << " to " << each.to;
        EXPECT_EQ(Part<engine::Text>("Coins").Value(), "+" + std::to_string(each.to) + " coins");
        Scene::Destroy(*counter);
    }
}

TEST_F(Widgets, ACountAskedForDuringACountFollowsItThroughTheFormatter) {
    const auto counter = Scene::Create<spades::CountAnimation>(screen.Get(), Part<engine::Text>("Coins"));
    counter->SetNumberFormatter([](std::int64_t value) { return std::to_string(value) + "c"; });
    int finished = 0;
    counter->OnAnimationFinish = [&finished] { ++finished; };
    counter->SetStart(1000);
    counter->SetFinal(1100);
    // The first count covers 100 steps and so takes the full 2 s; the second final is set halfway
    // through it. The next check is at 2.1 s, just past the first end. The second count is 5
    // steps, or 0.5 s, so it is over by the last check at 2.7 s.
    Seconds(1);
    counter->SetFinal(1105);
    Seconds(1.1);
    EXPECT_EQ(Part<engine::Text>("Coins").Value(), "1100c") << "the first count ends first";
    Seconds(0.6);
    EXPECT_EQ(Part<engine::Text>("Coins").Value(), "1105c");
    EXPECT_EQ(finished, 2);
}

TEST_F(Widgets, ASwitchOfThreeObjectsRaisesItsEventOnlyForThePlayersChoice) {
    const auto toggler = Scene::Create<spades::ButtonToggler>(
        screen.Get(), Part<engine::Group>("On"), Part<engine::Group>("Off"), Part<engine::Group>("Disabled"));
    EXPECT_FALSE(toggler->IsOn());
    EXPECT_TRUE(toggler->Interactable());
    std::vector<bool> heard;
    toggler->OnToggle.Add(*toggler, [&heard](bool on) { heard.push_back(on); });
    toggler->SetIsOn(true);
    EXPECT_TRUE(Part<engine::Group>("On").Visible());
    toggler->SetIsOn(false);
    EXPECT_FALSE(Part<engine::Group>("On").Visible());
    EXPECT_TRUE(Part<engine::Group>("Off").Visible());
    EXPECT_TRUE(heard.empty()) << "setting it from code raises nothing";
    // The state is already off here, yet the event must still come with false: a press is reported
    // even when it changes nothing.
    toggler->OnButtonPressed(false);
    EXPECT_EQ(heard, std::vector<bool>{false});
    toggler->SetInteractable(false);
    EXPECT_TRUE(Part<engine::Group>("Disabled").Visible());
}

TEST_F(Widgets, ATwoPictureSwitchShowsThePictureOfItsStateEitherWayRound) {
    for (const bool reverse : {false, true}) {
        const auto toggle = Scene::Create<spades::CompositeToggle>(
            screen.Get(), Part<engine::Toggle>("Sound"), Part<engine::Group>("OffImage"),
            Part<engine::Group>("OnImage"), reverse);
        std::vector<bool> heard;
        // Init sets the starting state without calling the callback, which is why exactly one
        // entry is expected after the tap. It also brings the second pass back to on, after the
        // first pass left the switch off.
        toggle->Init(true, [&heard](bool on) { heard.push_back(on); });
        EXPECT_TRUE(Part<engine::Group>("OnImage").Visible()) << reverse;
        EXPECT_FALSE(Part<engine::Group>("OffImage").Visible()) << reverse;
        Frames(1);
        Tap(*screen, "Sound");
        Frames(1);
        EXPECT_EQ(heard, std::vector<bool>{false}) << reverse;
        EXPECT_FALSE(Part<engine::Group>("OnImage").Visible()) << reverse;
        EXPECT_TRUE(Part<engine::Group>("OffImage").Visible()) << reverse;
        // The callback refers to `heard`, which lasts for one pass only, so the toggle is
        // destroyed before the pass ends. That also leaves a single widget driving the two
        // pictures in the next pass.
        Scene::Destroy(*toggle);
        Frames(1);
    }
}

TEST_F(Widgets, AButtonThatCantBePressedShowsItsLabelAtHalfOpacity) {
    Scene::Create<spades::ButtonExtraEvents>(screen.Get(), Part<engine::Button>("Buy"),
                                             Part<engine::Text>("BuyLabel"));
    // The template has the button disabled from the start, so the label must fade without any
    // change of state to set it off. Both opacity checks follow a frame, in which the widget takes
    // up the button's state.
    Frames(1);
    EXPECT_EQ(Part<engine::Text>("BuyLabel").Opacity(), 0.5f);
    Part<engine::Button>("Buy").SetInteractable(true);
    Frames(1);
    EXPECT_EQ(Part<engine::Text>("BuyLabel").Opacity(), 1);
}

TEST_F(Widgets, ASpinnerTurnsItsObjectFortyDegreesASecondClockwiseTimesItsMultiplier) {
    auto table = Scene::Create<engine::Object>(nullptr, "Table");
    const auto spinner = Scene::Create<spades::Spinner>(table.Get());
    EXPECT_EQ(spinner->speed, spades::Spinner::kAwakeSpeed);
    spinner->SetSpeedMultiplier(2);
    Frames(1);  // it starts
    // Clockwise lowers z here, so the earlier angle minus the later one is positive: 80 degrees a
    // second for 0.5 s gives 40.
    const float before = table->LocalRotation().EulerAngles().z;
    Seconds(0.5);
    EXPECT_NEAR(before - table->LocalRotation().EulerAngles().z, 40, 0.5)
        << "twice -40 degrees, for half a second";
}

TEST_F(Widgets, ASpinnerGivenAPictureTurnsThePictureClockwiseOnTheCanvasAndNotItsObject) {
    const auto spinner = Scene::Create<spades::Spinner>(screen.Get());
    const auto picture = Part<engine::Text>("News");
    spinner->Turn(picture);
    spinner->SetSpeedMultiplier(0.5F);
    Frames(1);
    const float before = picture.Rotation();
    Seconds(1);
    // A picture's rotation on the canvas grows clockwise, the opposite sign to an object's z, so
    // the subtraction is the other way round from the test above.
    EXPECT_NEAR(picture.Rotation() - before, 20, 0.5) << "half of 40 degrees a second, clockwise";
    EXPECT_NEAR(screen->LocalRotation().EulerAngles().z, 0, 0.01);
}

// The offset moves `speed` widths a second and is brought back by one whenever it leaves 0 to 1, so the
// picture scrolls on for ever without a jump.
TEST_F(Widgets, AnOffsetAnimatorScrollsItsPictureAtItsSpeedAndWrapsRound) {
    struct Case {
        float speed;
        double seconds;
        float offset;
    };
    // Two cases pass the upper end or the lower end by more than a simple fraction: 0.75 for 2 s
    // gives 1.5, which wraps to 0.5, and -0.5 for 3.5 s gives -1.75, which comes back to 0.25
    // after two additions of one.
    const Case cases[] = {
        {1, 0.25, 0.25}, {0.5, 1, 0.5}, {0.75, 2, 0.5}, {-0.25, 1, 0.75}, {-0.5, 3.5, 0.25}};
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.speed << " widths a second for " << each.seconds << " s");
        const auto haze = Part<engine::ScrollingImage>("Haze");
        ASSERT_TRUE(haze.IsBound());
        const auto animator = Scene::Create<spades::MaterialOffsetAnimator>(screen.Get(), haze, each.speed);
        Seconds(each.seconds);
        EXPECT_NEAR(animator->Offset().x, each.offset, 0.01f);
        // Rounding to the nearest pixel moves the offset by at most half a pixel, and offsets are
        // counted in widths, hence half divided by the width in pixels.
        EXPECT_NEAR(haze.TextureOffset().x, animator->Offset().x, 0.5 / HazePixels())
            << "the picture shows the offset to the nearest pixel of the window";
        EXPECT_EQ(haze.TextureOffset().y, 0);
        // Every pass scrolls the same picture, so the old animator must be gone before the next
        // one starts.
        Scene::Destroy(animator);
        Frames(1);
    }
}

TEST_F(Widgets, AnOffsetAnimatorLeavesThePictureAloneUntilItHasMovedByAPixelOfTheWindow) {
    const auto haze = Part<engine::ScrollingImage>("Haze");
    // One pixel as a share of the picture's width. Used as the speed, it moves the picture one
    // pixel a second: 0.4 of a pixel after the first wait, which rounds to none, and 1.2 after the
    // second, which rounds to one.
    const float pixel = 1.0f / HazePixels();
    const auto animator = Scene::Create<spades::MaterialOffsetAnimator>(screen.Get(), haze, pixel);
    Seconds(0.4);
    EXPECT_EQ(haze.TextureOffset().x, 0) << "under half a pixel, so nothing to draw again";
    Seconds(0.8);
    EXPECT_NEAR(haze.TextureOffset().x, pixel, pixel / 100) << "one whole pixel on";
}

// The haze over the menu: it drifts while the player uses the screen, and a screen left alone is not
// drawn again for it.
TEST_F(Widgets, AnOffsetAnimatorWithARestStandsOnceLeftAloneAndMovesOnFromThereAtATouch) {
    constexpr float kSpeed = 0.1f;
    constexpr double kRestAfter = 1;
    const auto haze = Part<engine::ScrollingImage>("Haze");
    const auto animator =
        Scene::Create<spades::MaterialOffsetAnimator>(screen.Get(), haze, kSpeed, kRestAfter);
    // Three seconds is well past the rest of one second, so the offset should be 0.1 and not the
    // 0.3 that steady drifting would give.
    Seconds(3);
    const float stood = animator->Offset().x;
    EXPECT_NEAR(stood, kSpeed * kRestAfter, 0.01) << "it drifted for a second after it started, then stood";
    const engine::Vec2 shown = haze.TextureOffset();
    Seconds(2);
    EXPECT_EQ(animator->Offset().x, stood);
    EXPECT_EQ(haze.TextureOffset().x, shown.x);

    // The point lies below the template's lowest placed part, the list that ends at 850, so the
    // touch presses no widget. It must still wake the animator.
    Tap({540, 1500});
    Seconds(0.5);
    EXPECT_NEAR(animator->Offset().x, stood + kSpeed * 0.5, 0.01) << "on from where it stood, without a jump";
    // By now 3.5 s have passed since the touch, but only the first second counts: 0.1 in total,
    // including the 0.05 already seen.
    Seconds(3);
    EXPECT_NEAR(animator->Offset().x, stood + kSpeed * kRestAfter, 0.01) << "and stood again a second on";
}

TEST_F(Widgets, TheTickerBringsTheNextLineAfterEachRunAndRunsTheLastAgainWhenThereIsNone) {
    std::vector<std::string> lines = {"Win the weekly board", "Double coins tonight"};
    // Hands out each line once, from the front, and nothing after the second. It holds `lines` by
    // reference, so the vector has to outlive the ticker's use of it.
    auto source = [&lines]() -> std::optional<std::string> {
        if (lines.empty()) {
            return std::nullopt;
        }
        std::string next = lines.front();
        lines.erase(lines.begin());
        return next;
    };
    Scene::Create<spades::Ticker>(screen.Get(), Part<engine::Text>("News"), Part<engine::Text>("NewsLine"),
                                  source);
    Frames(1);
    const auto strip = Part<engine::Text>("News");
    EXPECT_EQ(strip.Value(), "Win the weekly board");
    // A run carries the line across the canvas width of 1080 and then its own width, until it has
    // left the strip. The checks at 0.1 s before and after that time pin down the change of line.
    const double run = (1080 + Part<engine::Text>("NewsLine").Size().x) / spades::Ticker::kScrollSpeed;
    Seconds(run - 0.1);
    EXPECT_EQ(strip.Value(), "Win the weekly board");
    Seconds(0.2);
    EXPECT_EQ(strip.Value(), "Double coins tonight");
    Seconds(run + 0.5);
    EXPECT_EQ(strip.Value(), "Double coins tonight") << "with no line left, the last one runs again";
    strip.SetVisible(false);
    // Twice the run is long enough for a run to end and start again while the strip is hidden,
    // which is when it might wrongly be shown.
    Seconds(2 * run);
    EXPECT_FALSE(strip.Visible()) << "a hidden ticker stays hidden when its run starts again";
}

// A long list shows its first screenful at once, in the frame that opens it, and the rows below come a few
// a frame after, in order.
TEST_F(Widgets, AListsRowsComeInTurnsTheFirstScreenfulAtOnceAndTheRestInOrder) {
    WriteTemplate("Prefabs/Test/Row", "import QtQuick\nRectangle { width: 400; height: 100 }\n");
    const auto list = Part<engine::ScrollView>("Rows");
    std::vector<std::size_t> made;
    // The first rows are made inside StartSequence, before any frame has run: two rows cover 200
    // of the 250, so a third is needed. The other four follow over the next frames, and the
    // recorded indexes show both their number and their order.
    screen->StartSequence(spades::RowsInTurn(list, 7, [&made, list](std::size_t index) {
        made.push_back(index);
        const auto row = engine::Templates::InstantiateIn<engine::Object>("Prefabs/Test/Row", list.Content());
        return row->Find<engine::Group>(row->Name());
    }));
    EXPECT_EQ(made, (std::vector<std::size_t>{0, 1, 2})) << "three rows of 100 fill a list 250 high";
    Frames(1);
    EXPECT_EQ(made.size(), 3 + spades::kRowsPerFrame);
    Frames(2);
    EXPECT_EQ(made, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6}));
}

}  // namespace
