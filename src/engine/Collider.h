#pragma once
// The touch area of a scene object: a box in the object's own plane, which a ray cast finds. The box
// turns, scales and moves with the object.

#include "engine/Ref.h"
#include "engine/Vec.h"

namespace engine {

class Object;

class Collider {
public:
    Vec2 size{1, 1};
    Vec2 offset;
    bool enabled = true;

    // The front-most (smallest z) enabled collider of an active object at a world point, or none.
    static Ref<Object> RayCast(Vec2 worldPoint);
    // Whether the world point lies in this object's box.
    static bool Contains(const Object& object, Vec2 worldPoint);
};

}  // namespace engine
