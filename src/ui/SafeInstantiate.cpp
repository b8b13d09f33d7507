/*
 * Decides if a template can be made: an empty path fails before any lookup, others need a .qml
 * resource.
 */
#include "ui/SafeInstantiate.h"

#include "engine/Log.h"
#include "engine/Resources.h"

namespace spades {

bool SafeInstantiate::Exists(std::string_view prefab) {
    if (prefab.empty() || !engine::Resources::Find(prefab, {".qml"})) {
        engine::Log::Info("NULL object instantiation");
        return false;
    }
    return true;
}

}  // namespace spades
