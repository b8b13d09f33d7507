/*
 * Adds the angle due for the frame's time to the picture's rotation at each update.
 */
#include "game/loop/TurningTable.h"

#include <cmath>

#include "engine/Time.h"

namespace spades {

namespace {

constexpr float kFullTurn = 360;

}  // namespace

TurningTable::TurningTable(engine::Image picture, float speedFactor)
    : Object("TurningTable"), picture(std::move(picture)), speedFactor(speedFactor) {}

void TurningTable::Update() {
    const float turned = picture.Rotation() + kDegreesPerSecond * speedFactor * engine::Time::Delta();
    // The wrap keeps the angle from growing without end and losing float precision: 361 becomes 1.
    picture.SetRotation(std::fmod(turned, kFullTurn));
}

}  // namespace spades
