#pragma once
// Turns the object it is made under about the view axis, on scaled time: 40 degrees a second clockwise,
// times its multiplier. A table picture that spins in the store carries one; on a screen it turns a picture
// of the template instead.

#include <utility>

#include "engine/Handles.h"
#include "engine/Object.h"

namespace spades {

class Spinner : public engine::Object {
public:
    static constexpr float kConstructedSpeed = 2;
    // Set when the spinner is made, so a caller that wants another speed sets it afterwards.
    static constexpr float kAwakeSpeed = -40;

    Spinner() : Object("Spinner") {}

    // Degrees a second; negative turns clockwise.
    float speed = kConstructedSpeed;
    float SpeedMultiplier() const { return speedMultiplier; }
    void SetSpeedMultiplier(float value) { speedMultiplier = value; }
    // Turns this picture of a template from now on, rather than the object the spinner is made under.
    void Turn(engine::Group target) { picture = std::move(target); }

protected:
    void Awake() override { speed = kAwakeSpeed; }
    void Update() override;

private:
    float speedMultiplier = 1;
    engine::Group picture;
};

}  // namespace spades
