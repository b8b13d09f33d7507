// The three ways to play a card, by mouse events on the window, over the game screen's own layout: the
// fan, the play line and the flick speed that the player meets.

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "TableScreen.h"
#include "engine/Canvas.h"
#include "game/rules/BaseRules.h"

namespace spades::tabletest {
namespace {

struct PlayByTouch : TableScreen {
    void SetUp() override {
        TableScreen::SetUp();
        parts.board->Init(rules, 1);
        std::vector<VkPlayer> seats;
        for (int seat = 0; seat < 4; ++seat) {
            seats.emplace_back(seat, seat != 0, "Seat");
        }
        seats[0].Cards = {79, 77, 61, 58, 54, 45, 42, 37, 29, 26, 20, 9, 5};
        parts.board->SetupHands(seats);
        parts.board->ShowHands();
        parts.board->StartSequence(hand().WaitForPlayConfirmation([this](std::uint8_t card) {
            played.push_back(card);
            return true;
        }));
        Frames(1);
    }
    Hand& hand() const { return parts.board->GetHandForPlayer(0); }
    // The visible strip of a card of the fan: its left part, which the next card leaves uncovered.
    engine::Vec2 StripOf(int index) const {
        return engine::Canvas::FromWorld(
                   hand().Cards()[static_cast<std::size_t>(index)].cardObject->Position()) -
               engine::Vec2{50, 0};
    }
    // Moves the held mouse up by `pixels` a frame, for `frames` frames.
    void MoveUp(engine::Vec2& at, float pixels, int frames) const {
        for (int i = 0; i < frames; ++i) {
            at.y -= pixels;
            testsupport::SendMouse(QEvent::MouseMove, at);
            Frames(1);
        }
    }

    HouseRules houseRules;
    BaseRules rules{250, false, false, true, houseRules};
    std::vector<int> played;
};

TEST_F(PlayByTouch, AClickLiftsACardAndThePlayButtonPlaysIt) {
    const engine::Vec2 at = StripOf(4);
    testsupport::SendMouse(QEvent::MouseButtonPress, at);
    Frames(1);
    testsupport::SendMouse(QEvent::MouseButtonRelease, at);
    Frames(1);
    ASSERT_EQ(played.size(), 0u) << "a click only lifts the card";
    // The play button fills its place in the template; a hidden one would take no click.
    const auto button = screen->Find<engine::Group>("PlayButtonSlot");
    const engine::Vec2 centre = button.CanvasPosition() + button.Size() * 0.5f;
    testsupport::SendMouse(QEvent::MouseButtonPress, centre);
    testsupport::SendMouse(QEvent::MouseButtonRelease, centre);
    Frames(2);
    EXPECT_EQ(played, std::vector<int>{54});
}

TEST_F(PlayByTouch, AQuickUpwardStrokeOfTheMouseFlicksTheCardAway) {
    struct Case {
        float pixelsPerFrame;
        bool plays;
    };
    // A brisk mouse stroke moves some forty pixels a frame; a careful slide a dozen.
    for (const Case& each : {Case{12, false}, Case{45, true}}) {
        TearDown();
        SetUp();
        engine::Vec2 at = StripOf(8);
        testsupport::SendMouse(QEvent::MouseButtonPress, at);
        Frames(1);
        MoveUp(at, each.pixelsPerFrame, 3);
        testsupport::SendMouse(QEvent::MouseButtonRelease, at);
        Frames(2);
        EXPECT_EQ(played.size(), each.plays ? 1u : 0u) << each.pixelsPerFrame << " pixels a frame";
    }
}

TEST_F(PlayByTouch, DraggingTheCardAboveTheHandPlaysItOnTheWay) {
    engine::Vec2 at = StripOf(2);
    testsupport::SendMouse(QEvent::MouseButtonPress, at);
    Frames(1);
    MoveUp(at, 8, 14);  // a slow drag: the card is taken up after a fifth of a second
    EXPECT_EQ(hand().State(), Hand::HandState::dragging);
    EXPECT_TRUE(played.empty());
    MoveUp(at, 8, 40);
    ASSERT_EQ(played, std::vector<int>{61}) << "played once it is dragged past the line, still held";
    const Hand::HandCard* card = hand().GetSelectedCard();
    ASSERT_NE(card, nullptr);
    EXPECT_LT(engine::Canvas::FromWorld(card->selectedLocation).y, 1400) << "well above the fan";
    testsupport::SendMouse(QEvent::MouseButtonRelease, at);
    Frames(1);
}

}  // namespace
}  // namespace spades::tabletest
