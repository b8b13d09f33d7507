/*
 * Tests the arithmetic of motion: rotations, transforms through a parent, tweens over time and the
 * pointer's place in the world. Rotations are judged by what they do to vectors, within a
 * thousandth, while a finished tween must stand exactly on its target. The tween and pointer tests
 * move the engine's clock themselves with RunFrames and RunSeconds, so nothing depends on how fast
 * the machine is.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/Frames.h"
#include "engine/Object.h"
#include "engine/Pointer.h"
#include "engine/Quat.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Tween.h"

namespace {

using engine::Quat;
using engine::Vec3;

void ExpectNear(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3) << what;
}

TEST(Rotation, EulerAnglesComeBackAsTheyWentIn) {
    const Vec3 cases[] = {{0, 0, 0}, {0, 180, 0}, {0, 180, 90}, {0, 180, 270}, {10, 20, 30}, {0, 0, 355}};
    for (const Vec3 angles : cases) {
        const Quat q = Quat::Euler(angles);
        // Two sets of angles can name one rotation, so compare what they do to the axes.
        const Quat back = Quat::Euler(q.EulerAngles());
        for (const Vec3 axis : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}) {
            ExpectNear(back.Rotate(axis), q.Rotate(axis), "round trip");
        }
    }
}

TEST(Rotation, AHalfTurnAboutYShowsTheFaceAndZTiltsOnTheTable) {
    ExpectNear(Quat::Euler(0, 180, 0).Rotate({1, 0, 0}), {-1, 0, 0}, "face up mirrors x");
    ExpectNear(Quat::Euler(0, 0, 90).Rotate({1, 0, 0}), {0, 1, 0}, "z turns in the table's plane");
    // Halfway between two rotations a normalised blend gives the exact middle, hence 45; at other
    // fractions it would only come near an even turn.
    const Quat half = Quat::Nlerp(Quat::Identity(), Quat::Euler(0, 0, 90), 0.5f);
    EXPECT_NEAR(half.EulerAngles().z, 45, 1e-3);
}

TEST(Transform, AChildFollowsItsParentsMoveTurnAndScale) {
    auto parent = engine::Scene::Create<engine::Object>(nullptr, "parent");
    auto child = engine::Scene::Create<engine::Object>(parent.Get(), "child");
    child->SetLocalPosition({1, 0, -0.1f});
    parent->SetLocalPosition({2, 3, 0});
    parent->SetLocalRotation(Quat::Euler(0, 0, 90));
    parent->SetLocalScale({2, 2, 1});
    // Scale comes first, then the turn, then the move: (1, 0) doubles to (2, 0), a quarter turn
    // makes it (0, 2), and adding (2, 3) gives (2, 5). The z scale of 1 leaves -0.1 as it is.
    ExpectNear(child->Position(), {2, 5, -0.1f}, "world position");
    // Setting a world position runs the parent's transform backwards: here the local position
    // becomes (-1.5, 1, 0), which scale, turn and move carry back to the origin.
    child->SetPosition({0, 0, 0});
    ExpectNear(child->Position(), {0, 0, 0}, "set in the world");
    child->SetParent(nullptr);
    ExpectNear(child->Position(), {0, 0, 0}, "kept where it was when let go");
    engine::Scene::Clear();
}

TEST(Tween, EndsExactlyOnTargetAndARealTimeTweenRunsWhilePaused) {
    auto card = engine::Scene::Create<engine::Object>(nullptr, "card");
    card->AddSprite().SetOpacity(0);
    card->StartSequence(engine::Tween::Move(card, {2, 0, 0}, 0.3f, engine::Ease::EaseOutSine,
                                            engine::Clock::Scaled, engine::Space::World));
    // Nine frames reach half time, where easeOutSine gives about 0.707 and x is about 1.41. The
    // twelve frames that follow pass the end at 0.3 s.
    enginetest::RunSeconds(0.15);
    EXPECT_GT(card->Position().x, 1.0f) << "easeOutSine is past halfway at half time";
    EXPECT_LT(card->Position().x, 2.0f);
    enginetest::RunSeconds(0.2);
    EXPECT_EQ(card->Position().x, 2.0f);

    engine::Time::SetScale(0);
    card->StartSequence(engine::Tween::Fade(card, 1, 0.5f, engine::Ease::Linear, engine::Clock::Real));
    card->StartSequence(engine::Tween::Move(card, {0, 0, 0}, 0.5f, engine::Ease::Linear,
                                            engine::Clock::Scaled, engine::Space::World));
    enginetest::RunSeconds(0.6);
    EXPECT_EQ(card->GetSprite()->Opacity(), 1.0f);
    EXPECT_EQ(card->Position().x, 2.0f) << "a scaled tween stands still at time scale 0";
    EXPECT_EQ(engine::Tween::EaseNamed("easeInOutSine"), engine::Ease::EaseInOutSine);
    EXPECT_FALSE(engine::Tween::EaseNamed("bounce"));
    // The time scale is global, so a 0 left behind would hold the scaled tweens of later tests.
    engine::Time::SetScale(1);
    engine::Scene::Clear();
}

TEST(Pointer, APressAndReleaseBetweenTwoFramesAreBothSeenByTheNextOne) {
    engine::Pointer::Press({100, 200});
    engine::Pointer::Release({100, 200});
    enginetest::RunFrames(1);
    EXPECT_TRUE(engine::Pointer::JustPressed());
    EXPECT_TRUE(engine::Pointer::JustReleased());
    EXPECT_FALSE(engine::Pointer::Held());
    // The world's origin is the middle of the canvas, 192 pixels make one unit and y points up, so
    // (100, 200) becomes about (-2.29, 3.96).
    ExpectNear(engine::Pointer::WorldPosition(), {(100 - 540) / 192.0f, (960 - 200) / 192.0f, 0},
               "world point");
    engine::Pointer::Press({0, 0});
    enginetest::RunFrames(2);
    EXPECT_TRUE(engine::Pointer::Held());
    EXPECT_FALSE(engine::Pointer::JustPressed()) << "just pressed lasts one frame";
}

}  // namespace
