#pragma once
// The base of every screen class and of the shared popup: one static Instance per class, the newest
// screen of that class, and its creation from the screen's template.

#include <string_view>

#include "engine/Handles.h"
#include "engine/Ref.h"
#include "engine/Templates.h"
#include "ui/UIBase.h"

namespace spades {

template <class T>
class BaseUI : public UIBase {
public:
    // The newest screen of this class; none once it has been destroyed.
    static engine::Ref<T> Instance() { return instance; }
    static void SetInstance(engine::Ref<T> value) { instance = std::move(value); }

    // Makes the screen from the template at resource path `ui`, under "CanvasUIRoot" / "DynamicObjects"
    // or at the scene's root. Instance is set once the new screen's Awake has run, so during its Awake it
    // still names the previous screen of the class.
    static engine::Ref<T> InstantiatePrefab(std::string_view ui, bool isChildOfCanvas) {
        instance = engine::Templates::Instantiate<T>(ui, isChildOfCanvas ? DynamicObjects() : nullptr);
        return instance;
    }
    static engine::Ref<T> InstantiatePrefab(std::string_view ui, engine::Object& parent) {
        instance = engine::Templates::Instantiate<T>(ui, &parent);
        return instance;
    }
    // Laid out inside a part of another screen's template (the table's message container); the new
    // object is that screen's child.
    static engine::Ref<T> InstantiatePrefab(std::string_view ui, const engine::Group& container) {
        instance = engine::Templates::InstantiateIn<T>(ui, container);
        return instance;
    }

    // A new copy of a list row under the row's parent, active and unscaled; lists are filled with it.
    template <class Row>
    static engine::Ref<Row> GetClonedSibling(const Row& itemRef) {
        return engine::Templates::CloneSibling(itemRef);
    }

private:
    static inline engine::Ref<T> instance;
};

}  // namespace spades
