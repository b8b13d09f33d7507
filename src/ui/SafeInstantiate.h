#pragma once
// Makes objects from templates that may be missing: a missing template writes one line to the log and
// gives none, so that the caller can go on without the object.

#include <string_view>

#include "engine/Quat.h"
#include "engine/Ref.h"
#include "engine/Templates.h"
#include "engine/Vec.h"

namespace spades {

class SafeInstantiate {
public:
    // A new object of class T from the template at resource path `prefab`, under `parent` (none: the
    // scene's root).
    template <class T = engine::Object>
    static engine::Ref<T> Instantiate(std::string_view prefab, engine::Object* parent = nullptr) {
        if (!Exists(prefab)) {
            return {};
        }
        return engine::Templates::Instantiate<T>(prefab, parent);
    }

    // The same, placed at a local position and turned to a local rotation.
    template <class T = engine::Object>
    static engine::Ref<T> Instantiate(std::string_view prefab, engine::Vec3 position, engine::Quat rotation,
                                      engine::Object* parent = nullptr) {
        const engine::Ref<T> made = Instantiate<T>(prefab, parent);
        if (made) {
            made->SetLocalPosition(position);
            made->SetLocalRotation(rotation);
        }
        return made;
    }

private:
    // Whether the template is packaged; writes "NULL object instantiation" when it isn't.
    static bool Exists(std::string_view prefab);
};

}  // namespace spades
