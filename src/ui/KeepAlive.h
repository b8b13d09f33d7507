#pragma once
// Marks its scene object to outlive the change from the splash scene to the main scene, when it starts.

#include "engine/Object.h"

namespace spades {

class KeepAlive : public engine::Object {
public:
    using Object::Object;

protected:
    void Start() override { KeepAcrossScenes(); }
};

}  // namespace spades
