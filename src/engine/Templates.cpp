/*
 * Turns QML files into scene objects: a path is compiled once into a cached component, an item is
 * created from it, and Scene::Adopt joins that item to its object. Make is the path that all the
 * ways of instantiating share, and its order matters: texts first, then the view and the button
 * connections during adoption, then the game's button components. Prepare fills the same cache
 * ahead of time on the loader thread, and Component takes over whatever state it finds there.
 * Control signals go through a queue that DispatchControls empties, so their handlers run outside
 * the signal itself.
 */
#include "engine/Templates.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>
#include <map>
#include <optional>
#include <vector>

#include "engine/ControlRelay.h"
#include "engine/Handles.h"
#include "engine/Log.h"
#include "engine/PendingWork.h"
#include "engine/PictureLoads.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/TemplateView.h"

namespace engine {
namespace {

std::vector<std::function<void()>>& Pending() {
    static std::vector<std::function<void()>> pending;
    return pending;
}

// "Prefabs/UI/MainMenu" gives "MainMenu"; a path without a slash is returned whole.
std::string BaseName(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

void LogErrors(std::string_view path, const QList<QQmlError>& errors) {
    for (const QQmlError& error : errors) {
        Templates::CountWarning();
        Log::Error("template '{}': {}", path, error.toString().toStdString());
    }
}

// Besides working components it can hold ones that Prepare started and that are still loading or
// have failed; Component sorts these out. `std::less<>` allows a search by string_view without
// building a string.
std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>>& Compiled() {
    static std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> components;
    return components;
}

// The compilations under way on the loader thread. Each holds back a stepped clock's next frame, as a
// picture loading does, so that a run of the driver or a test shows the same frames however quickly the
// loader thread gets through them.
std::map<const QQmlComponent*, PendingWork::Token>& Compiling() {
    static std::map<const QQmlComponent*, PendingWork::Token> compiling;
    return compiling;
}

// Null means only that the file wasn't found. A component with QML errors is still returned, so
// the caller has to test isError().
std::unique_ptr<QQmlComponent> Compile(std::string_view path, QQmlComponent::CompilationMode mode) {
    const auto file = Resources::Find(path, {".qml"});
    if (!file) {
        Log::Error("no template '{}' in the resources", path);
        return nullptr;
    }
    return std::make_unique<QQmlComponent>(Runtime::Instance().Qml(),
                                           QUrl::fromLocalFile(QString::fromStdString(file->string())), mode);
}

// One compiled component per template file, made on first use. One still compiling in the background
// is finished here: the engine's loader completes the compilation under way rather than starting anew.
QQmlComponent* Component(std::string_view path) {
    auto& components = Compiled();
    auto found = components.find(path);
    if (found != components.end() && found->second->isLoading()) {
        // Destroying the loading component fires its `destroyed` signal, which removes its entry
        // from Compiling. The iterator is dead after the erase, so it is set to the end and the
        // code below compiles the path again.
        components.erase(found);
        found = components.end();
    }
    if (found != components.end()) {
        if (!found->second->isError()) {
            return found->second.get();
        }
        // A failure in the background is first reported here, since Prepare logs no QML errors.
        // The entry is dropped, so the next use compiles afresh.
        LogErrors(path, found->second->errors());
        components.erase(found);
        return nullptr;
    }
    auto component = Compile(path, QQmlComponent::PreferSynchronous);
    if (component == nullptr) {
        return nullptr;
    }
    if (component->isError()) {
        LogErrors(path, component->errors());
        return nullptr;
    }
    // Only a component without errors is stored here. The map holds it by pointer, so the address
    // returned stays good while other entries come and go, until this one is erased or
    // ForgetCompiled runs.
    return components.emplace(std::string(path), std::move(component)).first->second.get();
}

// Creates in two steps, so that the item already has its parent when completeCreate runs the
// template's Component.onCompleted handlers.
QQuickItem* Create(std::string_view path, QQuickItem* parentItem) {
    QQmlComponent* component = Component(path);
    if (component == nullptr) {
        return nullptr;
    }
    QObject* made = component->beginCreate(Runtime::Instance().Qml()->rootContext());
    auto* item = qobject_cast<QQuickItem*>(made);
    if (item == nullptr) {
        LogErrors(path, component->errors());
        if (made != nullptr) {
            // Qt wants a creation that was begun to be completed, even for an object that is
            // deleted straight after.
            component->completeCreate();
            delete made;
            Log::Error("template '{}' is not an item", path);
        }
        return nullptr;
    }
    item->setParentItem(parentItem);
    PictureLoads::Watch(item);
    component->completeCreate();
    // An unnamed root takes the file's name, so Make has a name for the object, and Lookup and
    // ApplyTexts can find the root by it.
    if (item->objectName().isEmpty()) {
        item->setObjectName(QString::fromStdString(BaseName(path)));
    }
    return item;
}

// Signatures are matched whole, so an item whose `clicked` needs an argument doesn't count as a
// button.
bool IsButton(const QQuickItem& item) {
    const QMetaObject* meta = item.metaObject();
    return meta->indexOfSignal("clicked()") >= 0 && meta->indexOfSignal("pressed()") >= 0;
}

// A button's setting for the game's button component, or none.
std::optional<std::string> ComponentSetting(const QQuickItem& button, const std::string& property) {
    if (property.empty()) {
        return std::nullopt;
    }
    // An item that lacks the property gives an invalid QVariant, which is treated like an empty
    // text: no component is wanted.
    const QVariant value = button.property(property.c_str());
    if (!value.isValid() || value.toString().isEmpty()) {
        return std::nullopt;
    }
    return value.toString().toStdString();
}

// Noted while the buttons are being connected and used by Make after the adoption. The button
// pointer is borrowed from the template, so it is good only while the object lives.
struct ComponentCarrier {
    QQuickItem* button;
    std::string setting;
};

// A plain button reports its press-down and its click to the object, by its name.
void ConnectButton(QQuickItem* button, const Ref<Object>& owner) {
    // Copied once, so a later change of the button's objectName doesn't alter what the object is
    // told. The Ref is tested at the time of the call, because the object may be gone by then.
    const std::string name = button->objectName().toStdString();
    new ControlRelay(button, SIGNAL(clicked()), [owner, name] {
        if (owner) {
            owner->OnButtonPressed(name);
        }
    });
    new ControlRelay(button, SIGNAL(pressed()), [owner, name] {
        if (owner) {
            owner->OnButtonDown(name);
        }
    });
}

// Connects every plain button of a template to the object, and lists in `carriers` the buttons of any
// kind that ask for the game's component.
void ConnectButtons(QQuickItem* item, const Ref<Object>& owner, const std::string& componentProperty,
                    std::vector<ComponentCarrier>& carriers) {
    if (IsButton(*item)) {
        if (auto setting = ComponentSetting(*item, componentProperty)) {
            carriers.push_back({item, std::move(*setting)});
        }
        // Checkable buttons, such as tabs and switches, don't report as plain buttons, but they
        // may still carry the game's component. An item without the property reads as false and is
        // connected.
        if (!item->property("checkable").toBool()) {
            ConnectButton(item, owner);
        }
    }
    // Reaches only the items that exist now; those that QML creates later are not connected.
    for (QQuickItem* child : item->childItems()) {
        ConnectButtons(child, owner, componentProperty, carriers);
    }
}

// A field shows its wording as the hint of its empty text; a label or a button as its text.
constexpr const char* kHintProperty = "placeholderText";
constexpr const char* kTextProperty = "text";

// The hint has to be tried first: a field has a `text` property too, but that holds what the
// player types, and wording put there would look like input.
const char* WordingProperty(const QQuickItem& item) {
    const QMetaObject* meta = item.metaObject();
    if (meta->indexOfProperty(kHintProperty) >= 0) {
        return kHintProperty;
    }
    return meta->indexOfProperty(kTextProperty) >= 0 ? kTextProperty : nullptr;
}

}  // namespace

void Templates::SetButtonComponent(std::string property, ButtonComponent maker) {
    // Tested before the maker is moved from. Without a maker the property name is emptied as well,
    // so ComponentSetting finds nothing and no carriers are collected.
    buttonComponentProperty = maker ? std::move(property) : std::string();
    buttonComponent = std::move(maker);
}

void Templates::SetTextLookup(TextLookup lookup) {
    textLookup = std::move(lookup);
}

std::optional<std::string> Templates::LookUpText(std::string_view templateName, std::string_view objectName) {
    return textLookup ? textLookup(templateName, objectName) : std::nullopt;
}

// Calls the lookup without testing that one is set, so the caller must do that, as Make does.
// Items with no name, no wording property or no answer from the lookup keep the template's text,
// and their children are still visited.
void Templates::ApplyTexts(QQuickItem* item, std::string_view templateName) {
    const std::string name = item->objectName().toStdString();
    const char* property = name.empty() ? nullptr : WordingProperty(*item);
    if (property != nullptr) {
        if (const auto text = textLookup(templateName, name)) {
            item->setProperty(property, QString::fromStdString(*text));
        }
    }
    for (QQuickItem* child : item->childItems()) {
        ApplyTexts(child, templateName);
    }
}

bool Templates::Make(std::unique_ptr<Object> object, std::string_view path, Object* parent,
                     QQuickItem* slot) {
    ++made;
    // An explicit slot comes first, then the nearest template at or above the parent object, then
    // the canvas.
    QQuickItem* parentItem = slot != nullptr ? slot : TemplateView::ItemFor(parent);
    if (parentItem == nullptr) {
        parentItem = Runtime::Instance().CanvasRoot();
    }
    QQuickItem* item = Create(path, parentItem);
    if (item == nullptr) {
        return false;
    }
    if (textLookup) {
        ApplyTexts(item, BaseName(path));
    }
    // Taken before the move below, which leaves `object` empty. From here on `made` means this
    // object and hides the static counter.
    Object& made = *object;
    made.SetName(item->objectName().toStdString());
    std::vector<ComponentCarrier> carriers;
    // The callback gives the object its view and connects the buttons. It fills `carriers` by
    // reference, and the loop below relies on that having happened by the time Adopt returns.
    Scene::Adopt(std::move(object), parent, [&](Object& adopted) {
        adopted.view = std::make_unique<TemplateView>(std::string(path), item, parentItem);
        ConnectButtons(item, Ref<Object>(adopted), buttonComponentProperty, carriers);
    });
    for (const ComponentCarrier& carrier : carriers) {
        // Checked at each turn, because the object's Awake or the component just made may destroy
        // the object or remove the maker; the remaining button pointers must then not be used.
        if (made.IsDestroyed() || !buttonComponent) {
            break;
        }
        buttonComponent(made, ItemLink{Ref<Object>(made), carrier.button}, carrier.setting);
    }
    return true;
}

bool Templates::MakeSibling(std::unique_ptr<Object> object, const Object& row) {
    ++made;
    const TemplateView* view = row.View();
    if (view == nullptr || row.IsDestroyed()) {
        Log::Error("'{}' is not a live template object, so it can't be copied", row.Name());
        return false;
    }
    // Copied, because code run by Make may destroy the row, and its view's string with it, while
    // the path is still in use. Passing the view's parent item puts the copy in the same slot as
    // the row.
    const std::string path = view->Path();
    return Make(std::move(object), path, row.Parent(), view->ParentItem());
}

QQuickItem* Templates::SlotItem(const Group& slot, Object*& owner) {
    if (!slot.IsBound()) {
        Log::Error("a template can't be laid out in an object that isn't there");
        return nullptr;
    }
    // The new object becomes a child of the object whose template holds the slot, while its item
    // is laid in the slot itself. On failure `owner` is left untouched.
    owner = slot.Link().owner.Get();
    return slot.Link().item;
}

void Templates::Prepare(std::string_view path) {
    auto& components = Compiled();
    if (components.contains(path)) {
        return;
    }
    auto component = Compile(path, QQmlComponent::Asynchronous);
    if (component == nullptr) {
        return;
    }
    // Only a component still loading is registered: one that is already ready or failed sends no
    // further status change, so its token would hold back the clock.
    if (component->isLoading()) {
        const QQmlComponent* compiling = component.get();
        Compiling().try_emplace(compiling);
        // Runs on a status change and again on destruction, which covers a component dropped
        // halfway through. Erasing an absent key does nothing, and the pointer serves only as a
        // key, so it is never followed.
        const auto ended = [compiling] { Compiling().erase(compiling); };
        QObject::connect(component.get(), &QQmlComponent::statusChanged, component.get(), ended);
        QObject::connect(component.get(), &QObject::destroyed, ended);
    }
    // Stored even when it has failed, so that Component can log the errors when the template is
    // first used.
    components.emplace(std::string(path), std::move(component));
}

void Templates::ForgetCompiled() {
    Compiled().clear();
}

void Templates::FreeDropped() {
    // Asked for by name, since no Qt event loop runs under the driver's and the tests' stepped frames,
    // and a template let go of would otherwise stay in memory until the program ends.
    if (QCoreApplication::instance() != nullptr) {
        // A null receiver means every object with a deferred deletion waiting, including the root
        // items let go by TemplateView's destructor.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void Templates::Queue(std::function<void()> action) {
    Pending().push_back(std::move(action));
}

void Templates::DispatchControls() {
    // The list is swapped out first, so an action may call Queue without disturbing the loop. If
    // two actions wait and the first queues a third, this call runs two and the next call runs the
    // third.
    auto actions = std::exchange(Pending(), {});
    for (const auto& action : actions) {
        action();
    }
}

}  // namespace engine
