#include "SceneLook.h"

#include <QQuickItem>
#include <algorithm>

#include "engine/Canvas.h"
#include "engine/Collider.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "engine/WorldPainter.h"

namespace driver {
namespace {

bool Has(const QQuickItem& item, const char* property) {
    return item.metaObject()->indexOfProperty(property) >= 0;
}

// The value a control shows: a switch's state, a slider's value, a dropdown's choice, a field's text.
nlohmann::ordered_json ValueOf(const QQuickItem& item) {
    if (Has(item, "checked") && item.property("checkable").toBool()) {
        return item.property("checked").toBool();
    }
    if (Has(item, "from") && Has(item, "to") && Has(item, "value")) {
        return item.property("value").toDouble();
    }
    if (Has(item, "currentIndex") && Has(item, "currentText")) {
        return item.property("currentText").toString().toStdString();
    }
    if (Has(item, "echoMode") && Has(item, "text")) {
        return item.property("text").toString().toStdString();
    }
    return nullptr;
}

std::vector<QQuickItem*> InDrawingOrder(QQuickItem* item) {
    std::vector<QQuickItem*> children;
    for (QQuickItem* child : item->childItems()) {
        children.push_back(child);
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    return children;
}

std::string Join(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "/" + name;
}

std::string ObjectPath(const engine::Object& object) {
    std::string path = object.Name();
    for (const engine::Object* each = object.Parent(); each != nullptr; each = each->Parent()) {
        if (!each->Name().empty() && each->View() == nullptr) {
            path = each->Name() + "/" + path;
        }
    }
    return path;
}

void AddSprites(engine::WorldPainter& painter, const std::string& path, std::vector<Seen>& out) {
    // The painter draws the objects under its root; the look lists the named ones among them.
    for (engine::Object* object : engine::WorldPainter::DrawOrder(*painter.Root())) {
        if (object->Name().empty()) {
            continue;
        }
        const engine::Sprite& sprite = *object->GetSprite();
        float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
        for (const auto& [u, v] : {std::pair{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}}) {
            const engine::Vec3 corner = object->ToWorld({u * sprite.Size().x, v * sprite.Size().y, 0});
            const engine::Vec2 at = engine::Canvas::FromWorld(corner);
            left = std::min(left, at.x);
            right = std::max(right, at.x);
            top = std::min(top, at.y);
            bottom = std::max(bottom, at.y);
        }
        const engine::Collider* collider = object->GetCollider();
        Seen seen{Join(path, ObjectPath(*object)),
                  std::nullopt,
                  collider == nullptr || collider->enabled,
                  left,
                  top,
                  right - left,
                  bottom - top,
                  nullptr,
                  nullptr,
                  engine::Ref<engine::Object>(object)};
        out.push_back(std::move(seen));
    }
}

bool Outside(const Seen& seen, const QRectF& clip) {
    return !clip.intersects(QRectF(seen.x, seen.y, std::max(seen.width, 1.0f), std::max(seen.height, 1.0f)));
}

// `clip` is the part of the canvas that the item's clipping ancestors let through.
void Walk(QQuickItem* item, const std::string& parentPath, QRectF clip, std::vector<Seen>& out) {
    if (!item->isVisible() || item->opacity() <= 0) {
        return;
    }
    QQuickItem* canvas = engine::Runtime::Instance().CanvasRoot();
    const QRectF rect = item->mapRectToItem(canvas, QRectF(0, 0, item->width(), item->height()));
    if (item->clip()) {
        clip = clip.intersected(rect);
    }
    if (auto* painter = dynamic_cast<engine::WorldPainter*>(item)) {
        if (painter->Root()) {
            const std::size_t first = out.size();
            AddSprites(*painter, parentPath, out);
            for (std::size_t i = first; i < out.size(); ++i) {
                out[i].clippedOut = Outside(out[i], clip);
            }
        }
        return;
    }
    const std::string name = item->objectName().toStdString();
    const std::string path = name.empty() ? parentPath : Join(parentPath, name);
    if (!name.empty()) {
        Seen seen;
        seen.path = path;
        if (Has(*item, "text")) {
            seen.text = item->property("text").toString().toStdString();
        }
        seen.enabled = item->isEnabled();
        seen.x = static_cast<float>(rect.x());
        seen.y = static_cast<float>(rect.y());
        seen.width = static_cast<float>(rect.width());
        seen.height = static_cast<float>(rect.height());
        seen.value = ValueOf(*item);
        seen.item = item;
        seen.clippedOut = Outside(seen, clip);
        out.push_back(std::move(seen));
    }
    for (QQuickItem* child : InDrawingOrder(item)) {
        Walk(child, path, clip, out);
    }
}

// Lays out what is waiting to be laid out, innermost first, as a frame drawn on screen would before it
// is seen: rows and columns place their children only then, and the driver draws no frames. Innermost
// first, so that a column sized by the rows inside it is laid out once they are.
void Polish(QQuickItem* item) {
    for (QQuickItem* child : item->childItems()) {
        Polish(child);
    }
    item->ensurePolished();
}

QQuickItem* Topmost(QQuickItem* item, QPointF canvasPoint) {
    if (!item->isVisible() || item->opacity() <= 0) {
        return nullptr;
    }
    QQuickItem* canvas = engine::Runtime::Instance().CanvasRoot();
    const QPointF local = item->mapFromItem(canvas, canvasPoint);
    // A clipping item's children take no press outside it, as on screen: rows scrolled out of a list
    // cover nothing.
    if (item->clip() && !item->contains(local)) {
        return nullptr;
    }
    auto children = InDrawingOrder(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* found = Topmost(*child, canvasPoint)) {
            return found;
        }
    }
    const bool takesPress = item->acceptedMouseButtons() != Qt::NoButton || item->acceptTouchEvents();
    return takesPress && item->isEnabled() && item->contains(local) ? item : nullptr;
}

}  // namespace

nlohmann::ordered_json Seen::ToJson() const {
    nlohmann::ordered_json json;
    json["path"] = path;
    if (text) {
        json["text"] = *text;
    }
    json["enabled"] = enabled;
    json["rect"] = {x, y, width, height};
    if (!value.is_null()) {
        json["value"] = value;
    }
    return json;
}

std::vector<Seen> SceneLook::Everything(bool clippedOut) {
    std::vector<Seen> seen;
    const QRectF canvas(0, 0, engine::Canvas::kWidth, engine::Canvas::kHeight);
    QQuickItem* root = engine::Runtime::Instance().CanvasRoot();
    Polish(root);
    for (QQuickItem* child : InDrawingOrder(root)) {
        Walk(child, "", canvas, seen);
    }
    if (!clippedOut) {
        std::erase_if(seen, [](const Seen& each) { return each.clippedOut; });
    }
    return seen;
}

std::vector<Seen> SceneLook::Named(std::string_view name) {
    std::vector<Seen> found;
    for (Seen& seen : Everything(true)) {
        const std::string& path = seen.path;
        const bool matches = path == name || (path.size() > name.size() && path.ends_with(name) &&
                                              path[path.size() - name.size() - 1] == '/');
        if (matches) {
            found.push_back(std::move(seen));
        }
    }
    return found;
}

QQuickItem* SceneLook::TopmostAt(engine::Vec2 canvasPoint) {
    return Topmost(engine::Runtime::Instance().CanvasRoot(), QPointF(canvasPoint.x, canvasPoint.y));
}

std::string SceneLook::PathOf(QQuickItem* item) {
    std::string path;
    QQuickItem* canvas = engine::Runtime::Instance().CanvasRoot();
    for (; item != nullptr && item != canvas; item = item->parentItem()) {
        if (!item->objectName().isEmpty()) {
            path = path.empty() ? item->objectName().toStdString()
                                : item->objectName().toStdString() + "/" + path;
        }
    }
    return path;
}

}  // namespace driver
