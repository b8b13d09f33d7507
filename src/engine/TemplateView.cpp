/*
 * Ties a scene object to the QML item tree made for it and finds the parts of that tree for typed
 * handles. Lookup searches by objectName, starting at the root item, then checks through Qt's
 * meta-object that the item found has the properties and the signal its handle kind needs. The
 * view owns the root item but not the item it lies in, which it only remembers and replaces in
 * Reparent.
 */
#include "engine/TemplateView.h"

#include <QMetaObject>
#include <QQuickItem>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

// One row of the table below: every property listed must exist, and so must the signal unless it
// is null. The label serves only the error messages.
struct KindRule {
    HandleKind kind;
    const char* label;
    std::initializer_list<const char*> properties;
    const char* signal;  // normalised signature, or none
};

// What a template object must offer to be reached through each kind of handle.
const KindRule kKindRules[] = {
    {HandleKind::Text, "text", {"text"}, nullptr},
    {HandleKind::Image, "image", {"source"}, nullptr},
    {HandleKind::ScrollingImage, "scrolling image", {"source", "offsetX", "offsetY"}, nullptr},
    {HandleKind::Group, "object", {}, nullptr},
    {HandleKind::Button, "button", {"enabled"}, "clicked()"},
    {HandleKind::Toggle, "toggle", {"checked"}, "toggled()"},
    {HandleKind::Dropdown, "dropdown", {"model", "currentIndex"}, "activated(int)"},
    {HandleKind::Slider, "slider", {"from", "to", "value"}, "moved()"},
    {HandleKind::ScrollView, "scroll view", {"contentY", "contentHeight"}, nullptr},
    {HandleKind::InputField, "input field", {"text", "echoMode"}, "textEdited()"},
    {HandleKind::WorldView, "world view", {}, nullptr},
};

const KindRule& RuleFor(HandleKind kind) {
    for (const KindRule& rule : kKindRules) {
        if (rule.kind == kind) {
            return rule;
        }
    }
    return kKindRules[2];
}

// Tests names only, not the types of the properties. Group and WorldView list nothing, so any item
// passes for them, while a Toggle needs both `checked` and `toggled()`.
bool Offers(const QObject& object, const KindRule& rule) {
    const QMetaObject* meta = object.metaObject();
    for (const char* property : rule.properties) {
        if (meta->indexOfProperty(property) < 0) {
            return false;
        }
    }
    return rule.signal == nullptr || meta->indexOfSignal(rule.signal) >= 0;
}

// Looks through the direct children first, then goes down into each child in turn. It isn't a
// search level by level: with children A and B, a match deep inside A is returned before a direct
// child of B. Names should therefore be unique within a template.
QQuickItem* FindNamed(QQuickItem* item, const QString& name) {
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == name) {
            return child;
        }
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = FindNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

TemplateView::TemplateView(std::string templatePath, QQuickItem* rootItem, QQuickItem* parent)
    : path(std::move(templatePath)), root(rootItem), parentItem(parent) {}

TemplateView::~TemplateView() {
    // Later, not now: the item may be in the middle of delivering an event.
    root->setVisible(false);
    // The deletion is carried out by Templates::FreeDropped or by a running Qt event loop.
    root->deleteLater();
}

void TemplateView::SetVisible(bool visible) {
    root->setVisible(visible);
}

void TemplateView::Hide() {
    root->setVisible(false);
    // Nothing in this class enables the item again, so a later SetVisible(true) would show it but
    // it would take no input.
    root->setEnabled(false);
}

// Also replaces the remembered parent item, which Templates::MakeSibling uses to place copies. An
// item that was laid in a slot leaves that slot and goes directly under the root of the nearest
// template above.
void TemplateView::Reparent(const Object* parent) {
    QQuickItem* item = ItemFor(parent);
    parentItem = item != nullptr ? item : Runtime::Instance().CanvasRoot();
    root->setParentItem(parentItem);
}

// Begins with the object itself and climbs until one has a view, so objects without a template are
// passed over. Null, or a chain with no view, gives null, and the callers then use the canvas.
QQuickItem* TemplateView::ItemFor(const Object* object) {
    for (; object != nullptr; object = object->Parent()) {
        if (const TemplateView* view = object->View()) {
            return view->Root();
        }
    }
    return nullptr;
}

// An absent part is an error only when it is Required; otherwise the empty link is the quiet
// answer. A part of the wrong kind is counted and logged in both cases.
ItemLink TemplateView::Lookup(const Object& owner, std::string_view objectName, HandleKind kind,
                              Presence presence) const {
    const QString wanted = QString::fromUtf8(objectName.data(), static_cast<qsizetype>(objectName.size()));
    QQuickItem* item = root->objectName() == wanted ? root : FindNamed(root, wanted);
    const KindRule& rule = RuleFor(kind);
    if (item == nullptr) {
        if (presence == Presence::Required) {
            Templates::CountBindingError();
            Log::Error("template '{}' has no {} named '{}'", path, rule.label, objectName);
        }
        return {};
    }
    if (!Offers(*item, rule)) {
        Templates::CountBindingError();
        Log::Error("'{}' in template '{}' is not a {}", objectName, path, rule.label);
        return {};
    }
    return {Ref<Object>(const_cast<Object*>(&owner)), item};
}

}  // namespace engine
