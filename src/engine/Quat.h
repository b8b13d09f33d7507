#pragma once
// A rotation of a scene object. Euler angles are in degrees and turn about z, then x, then y, so that
// a turn of 180 about y shows a card's face and the z angle is its tilt on the table.

#include "engine/Vec.h"

namespace engine {

struct Quat {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static Quat Identity() { return {}; }
    static Quat AxisAngle(Vec3 axis, float degrees);
    static Quat Euler(Vec3 degrees);
    static Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
    // Linear interpolation of the components, normalised: the path that card flights take.
    static Quat Nlerp(Quat a, Quat b, float t);

    // Angles each in [0, 360).
    Vec3 EulerAngles() const;
    Quat Normalized() const;
    Vec3 Rotate(Vec3 v) const;
    Quat Inverse() const { return {-x, -y, -z, w}; }
    float Dot(Quat o) const { return x * o.x + y * o.y + z * o.z + w * o.w; }

    friend Quat operator*(Quat a, Quat b);
    friend bool operator==(Quat, Quat) = default;
};

}  // namespace engine
