/*
 * Finds the object under a world point by walking the scene's trees. RayCast starts Visit on each
 * root; Visit goes down through the children, tests boxes with Contains and keeps the hit with the
 * smallest z.
 */
#include "engine/Collider.h"

#include <cmath>
#include <limits>

#include "engine/Object.h"
#include "engine/Scene.h"

namespace engine {
namespace {

void Visit(Object& object, Vec2 point, Object*& best, float& bestZ) {
    // An inactive object hides its whole subtree, whereas a disabled collider takes out only the
    // object itself.
    if (!object.ActiveSelf()) {
        return;
    }
    if (const Collider* collider = object.GetCollider(); collider && collider->enabled) {
        const float z = object.Position().z;
        // Strictly less, so on equal z the first visited stays, a parent before its child.
        if (z < bestZ && Collider::Contains(object, point)) {
            best = &object;
            bestZ = z;
        }
    }
    for (Object* child : object.Children()) {
        Visit(*child, point, best, bestZ);
    }
}

}  // namespace

bool Collider::Contains(const Object& object, Vec2 point) {
    const Collider* collider = object.GetCollider();
    if (collider == nullptr) {
        return false;
    }
    // The object's plane seen from the front: its x and y axes as they fall on the screen.
    const Quat rotation = object.Rotation();
    const Vec3 scale = object.WorldScale();
    const Vec3 ax = rotation.Rotate({scale.x, 0, 0});
    const Vec3 ay = rotation.Rotate({0, scale.y, 0});
    const float determinant = ax.x * ay.y - ay.x * ax.y;
    if (std::abs(determinant) < 1e-6f) {
        return false;  // seen edge on
    }
    const Vec3 origin = object.Position();
    const float dx = point.x - origin.x;
    const float dy = point.y - origin.y;
    // Solves (dx, dy) = u * ax + v * ay for the point in the object's own units. With scale 2, no
    // rotation or offset and a 1 x 1 box, dx = 0.9 gives u = 0.45, inside; 1.1 gives 0.55,
    // outside.
    const float u = (dx * ay.y - ay.x * dy) / determinant - collider->offset.x;
    const float v = (ax.x * dy - dx * ax.y) / determinant - collider->offset.y;
    return std::abs(u) <= collider->size.x / 2 && std::abs(v) <= collider->size.y / 2;
}

Ref<Object> Collider::RayCast(Vec2 point) {
    Object* best = nullptr;
    float bestZ = std::numeric_limits<float>::infinity();
    for (Object* root : Scene::Roots()) {
        Visit(*root, point, best, bestZ);
    }
    return Ref<Object>(best);
}

}  // namespace engine
