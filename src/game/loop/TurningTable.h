#pragma once
// Turns the table picture of the game screen about its centre, on game time, for a table skin that the
// catalogue marks as turning: as the store's spinners turn it, at the table's own speed factor.

#include "engine/Handles.h"
#include "engine/Object.h"

namespace spades {

class TurningTable : public engine::Object {
public:
    // Degrees a second at a speed factor of 1, clockwise.
    static constexpr float kDegreesPerSecond = 2;

    TurningTable(engine::Image picture, float speedFactor);

protected:
    void Update() override;

private:
    engine::Image picture;
    float speedFactor;
};

}  // namespace spades
