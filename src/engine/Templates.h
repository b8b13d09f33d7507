#pragma once
// Screen templates: QML files under resources/ that hold layout and looks only. A template is made into
// a scene object by its resource path ("Prefabs/UI/MainMenu" is resources/Prefabs/UI/MainMenu.qml);
// the object reaches the template's parts by objectName through typed handles (Handles.h), and every
// button of the template reports to the object by its name.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "engine/Scene.h"

class QQuickItem;

namespace engine {

class Group;

enum class HandleKind {
    Text,
    Image,
    ScrollingImage,
    Group,
    Button,
    Toggle,
    Dropdown,
    Slider,
    ScrollView,
    InputField,
    WorldView
};

// What a handle holds: the object whose template it belongs to and the template item. The item lives
// as long as the object, so a handle whose object is gone does nothing.
struct ItemLink {
    Ref<Object> owner;
    QQuickItem* item = nullptr;
};

class Templates {
public:
    // The player's wording for an item of a template, by the template's name and the item's objectName;
    // none keeps the template's own.
    using TextLookup =
        std::function<std::optional<std::string>(std::string_view templateName, std::string_view objectName)>;

    // Every template made from now on shows the lookup's texts on its named labels, buttons and field
    // hints, before its object's Awake, so texts that the game sets later stand over them.
    static void SetTextLookup(TextLookup lookup);
    // The same lookup for a text that the game sets itself, filed under a template's name or a group of
    // its own ("MainMenu", "LoginTitle"); none keeps the game's own wording.
    static std::optional<std::string> LookUpText(std::string_view templateName, std::string_view objectName);

    // Makes the template at `path` into a new T under `parent` (none: the canvas); T's Awake runs during
    // the call, with the template in place. None, with an error in the log, when the template is
    // missing or broken.
    template <class T, class... Args>
    static Ref<T> Instantiate(std::string_view path, Object* parent, Args&&... args) {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        T& made = *object;
        return Make(std::move(object), path, parent, nullptr) ? Ref<T>(made) : Ref<T>();
    }
    // The same, laid out inside an item of another template (a list's content, a panel).
    template <class T, class... Args>
    static Ref<T> InstantiateIn(std::string_view path, const Group& slot, Args&&... args);

    // A new copy of a list row, from the same template under the same parent, active and unscaled.
    template <class T>
    static Ref<T> CloneSibling(const T& row) {
        auto object = std::make_unique<T>();
        T& made = *object;
        return MakeSibling(std::move(object), row) ? Ref<T>(made) : Ref<T>();
    }

    // What the game puts on a button of a template that asks for it: the button's QML property
    // `property` holds the component's setting as a text ("buttonPress").
    using ButtonComponent = std::function<void(Object& owner, ItemLink button, std::string_view setting)>;
    // From now on each button (plain, tab or switch) of a new template whose property is set to a
    // non-empty text gets the maker's component, right after its object's Awake. None removes the maker.
    static void SetButtonComponent(std::string property, ButtonComponent maker);

    // Compiles the template at `path` on the engine's loader thread, so that making it later doesn't
    // wait for the compilation; one made before the compilation ends waits for the rest of it.
    static void Prepare(std::string_view path);
    // Lets go of the compiled templates; the runtime calls it before its QML engine goes.
    static void ForgetCompiled();
    // Frees the templates of objects destroyed this frame; the scene calls it at the end of each frame.
    static void FreeDropped();

    // Button, toggle and field signals wait here for the frame, so a handler may destroy the very
    // screen whose button called it.
    static void Queue(std::function<void()> action);
    static void DispatchControls();

    // Qt and QML warnings, and handles that didn't bind, since start-up.
    static int WarningCount() { return warnings; }
    static int BindingErrors() { return bindingErrors; }
    static void CountWarning() { ++warnings; }
    static void CountBindingError() { ++bindingErrors; }
    // How many templates and rows have been made since start-up: what watches the screen for a part
    // looks for new parts only when this has moved.
    static long MadeCount() { return made; }

private:
    static bool Make(std::unique_ptr<Object> object, std::string_view path, Object* parent, QQuickItem* slot);
    static bool MakeSibling(std::unique_ptr<Object> object, const Object& row);
    static QQuickItem* SlotItem(const Group& slot, Object*& owner);
    static void ApplyTexts(QQuickItem* item, std::string_view templateName);
    static inline TextLookup textLookup;
    static inline std::string buttonComponentProperty;
    static inline ButtonComponent buttonComponent;
    static inline int warnings = 0;
    static inline int bindingErrors = 0;
    static inline long made = 0;
};

template <class T, class... Args>
Ref<T> Templates::InstantiateIn(std::string_view path, const Group& slot, Args&&... args) {
    Object* owner = nullptr;
    QQuickItem* item = SlotItem(slot, owner);
    if (item == nullptr) {
        return {};
    }
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    T& made = *object;
    return Make(std::move(object), path, owner, item) ? Ref<T>(made) : Ref<T>();
}

}  // namespace engine
