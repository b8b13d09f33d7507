/*
 * Tests the local player's hand: the shape of the fan, which cards are visible, and how presses
 * and moves of the pointer become a played card. Known cards are dealt to a board, and the pointer
 * is then moved in canvas coordinates, one frame at a time. While the hand waits for a play, it
 * offers the chosen card to a callback, whose answer decides whether the wait ends. The input
 * tests therefore deal, show and start the wait before they touch anything.
 */
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "TableWorld.h"
#include "engine/Canvas.h"
#include "engine/Pointer.h"

namespace spades::tabletest {
namespace {

constexpr float kDegrees = 180.0f / 3.14159265f;

// Cards run down from 61, so index i of the hand holds 61 - i and a test can work out the expected
// card from the index it pressed. Thirteen cards are 61 to 49.
std::vector<int> Spades(int count) {
    std::vector<int> cards;
    for (int i = 0; i < count; ++i) {
        cards.push_back(61 - i);
    }
    return cards;
}

// Folds an angle of 0 to 360 degrees into -180 to 180, so that a slight tilt the other way
// compares as a small negative number: 351.15 becomes -8.85.
float SignedZ(engine::Quat rotation) {
    const float z = rotation.EulerAngles().z;
    return z > 180 ? z - 360 : z;
}

using HandLayoutTest = TableWorld;

// The fan's geometry at the default shape: where each slot lies on the arc and how far it tilts.
TEST_F(HandLayoutTest, SlotsSpreadAndTiltByTheNumberOfCards) {
    struct Case {
        int cards;
        float firstAngle, lastAngle, firstTilt, lastTilt;
    };
    // Positions are symmetric about 0 and tilts about 5 degrees, which is why a single card stands
    // at 0 with a tilt of 5. Five cards lie 20 / 4 = 5 degrees apart, thirteen only 36.92 / 12,
    // about 3.08, so a full hand is packed closer.
    const Case cases[] = {{13, 18.46f, -18.46f, -8.85f, 18.85f}, {5, 10, -10, -2.5f, 12.5f}, {1, 0, 0, 5, 5}};
    for (const Case& each : cases) {
        Deal({Spades(each.cards), {}, {}, {}});
        Hand& hand = Player();
        const engine::Vec3 c = hand.RotationCenter();
        auto angleOf = [&](int i) {
            const engine::Vec3 p = hand.CardPosition(i, each.cards);
            // Measures from straight up instead of from the x axis, positive to the left, so slot
            // 0 on the left has the positive angle.
            return std::atan2(-(p.x - c.x), p.y - c.y) * kDegrees;
        };
        const int last = each.cards - 1;
        EXPECT_NEAR(angleOf(0), each.firstAngle, 0.01f) << each.cards << " cards";
        EXPECT_NEAR(angleOf(last), each.lastAngle, 0.01f) << each.cards << " cards";
        EXPECT_NEAR(SignedZ(hand.CardRotation(0, each.cards, true)), each.firstTilt, 0.01f) << each.cards;
        EXPECT_NEAR(SignedZ(hand.CardRotation(last, each.cards, true)), each.lastTilt, 0.01f) << each.cards;
        EXPECT_NEAR((hand.CardPosition(0, each.cards) - c).Length(), hand.HandRadius(), 0.01f);
    }
}

TEST_F(HandLayoutTest, OnlyTheLocalPlayersCardsShowAndTakeTouches) {
    Deal({Spades(13), {2, 3, 4}, {18, 19}, {34}});
    board->ShowHands();
    for (const auto& card : Player().Cards()) {
        // Checked through the hierarchy, because a card that is active itself would still be
        // hidden under an inactive parent.
        EXPECT_TRUE(card.cardObject->ActiveInHierarchy());
        EXPECT_TRUE(card.cardObject->ShowsFront());
        EXPECT_EQ(card.cardObject->Parent(), &Player()) << "held cards lie under the hand";
    }
    for (int seat = 1; seat < 4; ++seat) {
        for (const auto& card : board->GetHandForPlayer(seat).Cards()) {
            EXPECT_FALSE(card.cardObject->ActiveSelf()) << "seat " << seat;
        }
    }
}

// The local player's hand waiting for a play, with the card it answers and whether it takes it.
struct HandInputTest : TableWorld {
    // One test calls this again for each of its cases, so the answers of the case before must be
    // cleared here.
    void SetUp() override {
        TableWorld::SetUp();
        answered.clear();
        Deal({Spades(13), {}, {}, {}});
        board->ShowHands();
        board->StartSequence(Player().WaitForPlayConfirmation([this](std::uint8_t card) {
            answered.push_back(card);
            return accept;
        }));
    }
    engine::Vec2 CanvasOf(int index, engine::Vec3 offset = {}) {
        return engine::Canvas::FromWorld(
            Player().Cards()[static_cast<std::size_t>(index)].cardObject->Position() + offset);
    }
    void Press(engine::Vec2 at) {
        engine::Pointer::Press(at);
        Frames(1);
    }
    // Each step is counted from the starting point, not from the last position. Canvas y grows
    // downwards, so moving up subtracts: 0.5 units a frame for 2 frames ends one unit above the
    // start.
    void MoveBy(engine::Vec2 at, float worldUp, int frames) {
        for (int i = 1; i <= frames; ++i) {
            engine::Pointer::Move(
                {at.x, at.y - worldUp * engine::Canvas::kPixelsPerUnit * static_cast<float>(i)});
            Frames(1);
        }
    }
    // Lets go where the pointer already is, so that the release adds no movement that could count
    // towards a flick.
    void Release() {
        engine::Pointer::Release(engine::Pointer::CanvasPosition());
        Frames(2);
    }

    static constexpr int kMiddle = 6;
    bool accept = true;
    std::vector<int> answered;
};

TEST_F(HandInputTest, AnUpwardFlickPlaysTheSelectedCardAndOthersDoNot) {
    struct Case {
        const char* what;
        float worldPerFrame;
        bool plays;
    };
    // The default flick needs 20 units a second: a third of a unit in a frame of 1/60 s.
    const Case cases[] = {
        {"fast upwards", 0.5f, true}, {"slow upwards", 0.2f, false}, {"fast downwards", -0.5f, false}};
    for (const Case& each : cases) {
        // The framework prepares the fixture once per test, so each case renews it by hand to get
        // a full hand that is waiting again.
        TearDown();
        SetUp();
        const engine::Vec2 at = CanvasOf(kMiddle);
        Press(at);
        // At 60 frames a second, 0.5 units a frame is 30 units a second, above the 20 needed,
        // while 0.2 is only 12.
        MoveBy(at, each.worldPerFrame, 2);
        Release();
        EXPECT_EQ(answered.size(), each.plays ? 1u : 0u) << each.what;
        if (each.plays) {
            EXPECT_EQ(answered[0], 61 - kMiddle) << each.what;
        }
    }
}

TEST_F(HandInputTest, HoldingTheLiftedCardBeyondTheArcDragsOnlyAfterElevenFrames) {
    const engine::Vec2 at = CanvasOf(kMiddle);
    Press(at);  // selects and lifts the card by one unit
    engine::Pointer::Move({at.x, at.y - 1.3f * engine::Canvas::kPixelsPerUnit});
    // The press has already run one frame, so these nine make ten, one short of the drag.
    Frames(9);
    EXPECT_EQ(Player().State(), Hand::HandState::idle) << "10 frames held";
    Frames(1);
    EXPECT_EQ(Player().State(), Hand::HandState::dragging) << "11 frames held";
    // Past the play line, radius + 4 from the arc's centre, the card plays while the pointer is down.
    MoveBy({at.x, at.y - 1.3f * engine::Canvas::kPixelsPerUnit}, 1, 3);
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_TRUE(engine::Pointer::Held());
    // The card stays selected after it was played, which keeps the place where it crossed the line
    // available to the flight.
    const Hand::HandCard* selected = Player().GetSelectedCard();
    ASSERT_NE(selected, nullptr);
    EXPECT_NEAR(selected->selectedLocation.z, -1, 1e-5f)
        << "the flight starts where the card crossed the line";
    EXPECT_GT((selected->selectedLocation - Player().RotationCenter()).Length(), Player().HandRadius() + 4);
}

TEST_F(HandInputTest, TouchingAnotherCardMovesTheSelectionAndARejectedPlayKeepsWaiting) {
    // The callback reads this member when it is called, so setting it after the wait has started
    // still takes effect.
    accept = false;
    Press(CanvasOf(2));
    Release();
    Press(CanvasOf(9));
    Release();
    EXPECT_FALSE(Player().Cards()[2].isSelected);
    ASSERT_NE(Player().GetSelectedCard(), nullptr);
    EXPECT_EQ(Player().GetSelectedCard()->gameValue, 61 - 9);
    // Neither touch moved the pointer, so nothing has been offered yet; the button offers the
    // selected card, and the single answer below comes from it.
    Player().PlayCardButtonPressed();
    Frames(1);
    ASSERT_EQ(answered, std::vector<int>{61 - 9});
    EXPECT_TRUE(Player().WaitingForPlay()) << "a refused card leaves the hand waiting";
    EXPECT_TRUE(Player().Cards()[9].isSelected) << "and the card selected";
}

}  // namespace
}  // namespace spades::tabletest
