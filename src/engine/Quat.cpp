/*
 * Builds, combines and applies rotations stored as quaternions, and converts them to and from
 * Euler angles. Euler and EulerAngles must agree on the turning order, so a change to one needs
 * the matching change in the other.
 */
#include "engine/Quat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kRadians = std::numbers::pi_v<float> / 180;

// -90 becomes 270. A tiny negative angle plus 360 can round to exactly 360, which the last line
// turns into 0.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) {
        wrapped += 360;
    }
    return wrapped >= 360 ? 0 : wrapped;
}

}  // namespace

// The product turns by b first, then by a; swapping the operands generally gives another rotation.
Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quat Quat::AxisAngle(Vec3 axis, float degrees) {
    const Vec3 unit = axis.Normalized();
    // A quaternion holds half the angle: 90 degrees about z gives z and w of about 0.707 each.
    const float half = degrees * kRadians / 2;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quat Quat::Euler(Vec3 degrees) {
    return AxisAngle({0, 1, 0}, degrees.y) * AxisAngle({1, 0, 0}, degrees.x) *
           AxisAngle({0, 0, 1}, degrees.z);
}

Quat Quat::Nlerp(Quat a, Quat b, float t) {
    // The shorter way round: q and -q are the same rotation.
    const float sign = a.Dot(b) < 0 ? -1.0f : 1.0f;
    return Quat{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                a.w + (sign * b.w - a.w) * t}
        .Normalized();
}

Quat Quat::Normalized() const {
    const float length = std::sqrt(Dot(*this));
    // A zero quaternion has no direction to keep, so it becomes the identity.
    return length > 0 ? Quat{x / length, y / length, z / length, w / length} : Identity();
}

Vec3 Quat::Rotate(Vec3 v) const {
    const Vec3 u{x, y, z};
    // With t as twice the cross product of u and v, v + w * t + u x t equals q * v * inverse(q).
    // This holds only for a unit quaternion.
    const Vec3 t = Vec3{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x} * 2;
    return v + t * w + Vec3{u.y * t.z - u.z * t.y, u.z * t.x - u.x * t.z, u.x * t.y - u.y * t.x};
}

Vec3 Quat::EulerAngles() const {
    // The inverse of Euler(): R = Ry * Rx * Rz, so sin(x) = -R[1][2].
    const float m12 = 2 * (y * z - w * x);
    // Rounding can carry the sine just past 1, where asin would return NaN.
    const float sx = std::clamp(-m12, -1.0f, 1.0f);
    const float ax = std::asin(sx);
    float ay = 0;
    float az = 0;
    if (std::abs(sx) < 0.9999f) {
        ay = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
        az = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
    } else {
        // With x near 90 or -90, y and z turn about the same axis and can't be told apart, so z
        // stays 0 and y takes the whole turn. Euler angles (90, 30, 10) come back as (90, 20, 0).
        ay = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
    }
    return {Wrap360(ax / kRadians), Wrap360(ay / kRadians), Wrap360(az / kRadians)};
}

}  // namespace engine
