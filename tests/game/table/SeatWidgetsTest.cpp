/*
 * Checks the parts around the table: turn timers, seat widgets, the bid badge and the panels that
 * slide in. They come with the table from its template, so the tests take them from the fixture
 * instead of making them. A test starts a part's sequence or calls its setter, lets simulated
 * seconds or frames pass, and reads back labels, visibility, opacity or position. The sequences
 * advance only while time passes, so a check made too early sees the state before the change.
 */
#include <string>

#include <gtest/gtest.h>

#include "TableScreen.h"
#include "engine/Templates.h"
#include "engine/Time.h"

namespace spades::tabletest {
namespace {

using SeatWidgetsTest = TableScreen;

TEST_F(SeatWidgetsTest, TheTableIsMadeFromItsTemplateWithEveryPartBound) {
    // Compared with the counts the fixture kept and not with 0, so that only what making this
    // table added can fail the test.
    EXPECT_EQ(engine::Templates::BindingErrors(), bindingErrorsBefore);
    EXPECT_EQ(engine::Templates::WarningCount(), warningsBefore);
    ASSERT_TRUE(parts.board);
    for (const auto& widget : parts.playerWidgets) {
        EXPECT_TRUE(widget);
    }
    EXPECT_TRUE(parts.bidTimer && parts.playerPlayTimer);
    EXPECT_EQ(parts.animatedObjects.size(), 6u);
}

TEST_F(SeatWidgetsTest, ATimedTurnCountsDownFromSixteenAndTurnsRedAtFive) {
    engine::SequenceHandle turn = parts.playerPlayTimer->StartSequence(parts.playerPlayTimer->StartTimer(15));
    EXPECT_TRUE(parts.playerPlayTimer->Shown());
    EXPECT_NE(parts.playerPlayTimer->Label().find("16"), std::string::npos);
    struct Moment {
        double at;
        const char* label;
        bool red;
    };
    // The label is 15 less the whole seconds passed: 15 - 1 = 14 at 1.5 s and 15 - 10 = 5 at 10.9
    // s. The 5 is not yet red; red comes with the 4, just after 11 s. The 16 is seen only at the
    // very start.
    const Moment moments[] = {{1.5, "14", false}, {10.9, "5", false}, {11.1, "4", true}, {15.5, "0", true}};
    double now = 0;
    for (const Moment& each : moments) {
        // Seconds takes a span, not a point in time, so the moment reached before is subtracted.
        Seconds(each.at - now);
        now = each.at;
        // The label carries markup around the number. Looking for the number between the brackets
        // keeps a 4 from being found in a 14.
        EXPECT_NE(parts.playerPlayTimer->Label().find(std::string(">") + each.label + "<"), std::string::npos)
            << "at " << each.at << " s: " << parts.playerPlayTimer->Label();
        EXPECT_EQ(parts.playerPlayTimer->Red(), each.red) << "at " << each.at << " s";
    }
    Seconds(0.6);
    EXPECT_FALSE(turn.IsRunning()) << "runs out after sixteen seconds";
    EXPECT_FALSE(parts.playerPlayTimer->Shown());
}

TEST_F(SeatWidgetsTest, AnUntimedTurnShowsNothingAndEndsOnlyWhenStopped) {
    // Must be set before the timer starts. The sequence then runs without a display and without an
    // end of its own, so the turn can still be waited for until StopTimer ends it.
    timed = false;
    engine::SequenceHandle turn = parts.bidTimer->StartSequence(parts.bidTimer->StartTimer(15));
    Seconds(30);
    EXPECT_TRUE(turn.IsRunning());
    EXPECT_FALSE(parts.bidTimer->Shown());
    parts.bidTimer->StopTimer();
    Frames(1);
    EXPECT_FALSE(turn.IsRunning());
}

TEST_F(SeatWidgetsTest, PausedTimeHoldsTheCountdown) {
    engine::SequenceHandle turn = parts.bidTimer->StartSequence(parts.bidTimer->StartTimer(15));
    Seconds(2);
    const std::string before = parts.bidTimer->Label();
    engine::Time::SetScale(0);
    // Sixty seconds are far more than the whole countdown, so a timer that ignored the time scale
    // would have run out.
    Seconds(60);
    EXPECT_EQ(parts.bidTimer->Label(), before);
    EXPECT_TRUE(turn.IsRunning());
    engine::Time::SetScale(1);
}

TEST_F(SeatWidgetsTest, ASeatShowsItsMarksAndAFailedPictureRestoresTheAvatarOnce) {
    screen->Find<engine::Group>("Seat2").SetVisible(true);  // as the seat's panel is once it has slid in
    auto& widget = *parts.playerWidgets[2];
    const auto dealer = widget.Find<engine::Group>("dealerIndicator");
    const auto turn = widget.Find<engine::Group>("turnIndicator");
    EXPECT_FALSE(dealer.Visible());
    widget.SetAsDealer(true);
    widget.SetTurn(true);
    EXPECT_TRUE(dealer.Visible());
    EXPECT_TRUE(turn.Visible());
    widget.SetName("Partner");
    EXPECT_EQ(widget.Find<engine::Text>("playerName").Value(), "Partner");

    int failures = 0;
    // The picture cannot be loaded, so the callback's count shows how many fetches were tried and
    // failed.
    widget.SetImage("http://127.0.0.1:9/none.png", [&failures] { ++failures; });
    Frames(2);
    EXPECT_EQ(failures, 1);
    // An inactive seat only keeps the address as pending. The count therefore stays at 1 until the
    // seat is active again and the fetch is made.
    widget.SetActive(false);
    widget.SetImage("http://127.0.0.1:9/later.png", [&failures] { ++failures; });
    EXPECT_EQ(widget.PendingUrl(), "http://127.0.0.1:9/later.png");
    Frames(2);
    EXPECT_EQ(failures, 1) << "an inactive seat waits";
    widget.SetActive(true);
    Frames(2);
    EXPECT_EQ(failures, 2) << "and fetches when it is shown again";
}

TEST_F(SeatWidgetsTest, TheBidBadgeFadesInHoldsAndFadesOut) {
    auto& widget = *parts.playerWidgets[1];
    const auto badge = widget.Find<engine::Group>("bidWidget");
    // The texts are set at once, while the opacity follows over time: full after one second and
    // back to 0 after four.
    widget.ShowBid(4, 1);
    EXPECT_EQ(widget.Find<engine::Text>("bidText").Value(), "4");
    EXPECT_EQ(widget.Find<engine::Text>("bidPossibles").Value(), "Poss: 1");
    Seconds(1);
    EXPECT_FLOAT_EQ(badge.Opacity(), 1);
    Seconds(3);
    EXPECT_FLOAT_EQ(badge.Opacity(), 0);
}

TEST_F(SeatWidgetsTest, PanelsSlideInFromTheirEdgeAndComeToRest) {
    using Direction = InGameAnimatedObject::Direction;
    auto& header = *parts.animatedObjects[1];
    // Each offset points three units towards the named edge, with y upwards. 7 is none of the four
    // directions and must give no movement at all.
    const struct {
        Direction direction;
        engine::Vec3 offset;
    } cases[] = {{Direction::top, {0, 3, 0}},
                 {Direction::right, {3, 0, 0}},
                 {Direction::bottom, {0, -3, 0}},
                 {Direction::left, {-3, 0, 0}},
                 {static_cast<Direction>(7), {}}};
    for (const auto& each : cases) {
        EXPECT_EQ(header.GetMovement(each.direction), each.offset) << static_cast<int>(each.direction);
    }
    const auto panel = screen->Find<engine::Group>("Header");
    EXPECT_FALSE(panel.Visible()) << "out of sight until it slides in";
    // Read before the animation starts, because the panel is moved away from this place and has to
    // return to it exactly.
    const engine::Vec2 rest = panel.Position();
    header.StartSequence(header.EnterAnimation(0.5f, 0.5f));
    Frames(1);
    EXPECT_TRUE(panel.Visible());
    EXPECT_TRUE(header.isAnimating);
    // Three world units are 3 * 192 = 576 on the canvas, and since canvas y grows downwards, a
    // panel above its place has the smaller y.
    EXPECT_FLOAT_EQ(panel.Position().y, rest.y - 3 * 192) << "it starts three units above";
    // The two halves of a second given to the animation make one second, so after 1.1 more it must
    // be over.
    Seconds(1.1);
    EXPECT_FALSE(header.isAnimating);
    EXPECT_EQ(panel.Position(), rest);
}

}  // namespace
}  // namespace spades::tabletest
