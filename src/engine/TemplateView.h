#pragma once
// The template that a scene object was made from: its root item, kept in step with the object's
// activity and parent, and the search for its parts by objectName.

#include <string>
#include <string_view>

#include "engine/Templates.h"

class QQuickItem;

namespace engine {

class TemplateView {
public:
    TemplateView(std::string path, QQuickItem* root, QQuickItem* parentItem);
    ~TemplateView();
    TemplateView(const TemplateView&) = delete;
    TemplateView& operator=(const TemplateView&) = delete;

    const std::string& Path() const { return path; }
    QQuickItem* Root() const { return root; }
    QQuickItem* ParentItem() const { return parentItem; }

    void SetVisible(bool visible);
    // Taken off the screen at once when the object is destroyed; the item itself goes with the object.
    void Hide();
    // Follows a new parent object: under its template, or the canvas when it has none.
    void Reparent(const Object* parent);

    ItemLink Lookup(const Object& owner, std::string_view objectName, HandleKind kind,
                    Presence presence) const;

    // The item of a live object's template to lay a child's template in.
    static QQuickItem* ItemFor(const Object* object);

private:
    std::string path;
    QQuickItem* root;
    QQuickItem* parentItem;
};

}  // namespace engine
