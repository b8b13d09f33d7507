#include "SceneLook.h"

#include <QMetaProperty>
#include <QQuickItem>
#include <algorithm>
#include <unordered_map>

#include "engine/Canvas.h"
#include "engine/Collider.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "engine/WorldPainter.h"

namespace driver {
namespace {

// Where a kind of item keeps what the look reports of it, found once per class: a look asks the same
// few classes for the same few properties hundreds of times.
struct Properties {
    int text = -1, checked = -1, checkable = -1, from = -1, to = -1, value = -1, currentIndex = -1,
        currentText = -1, echoMode = -1;
};

const Properties& PropertiesOf(const QMetaObject* kind) {
    static std::unordered_map<const QMetaObject*, Properties> known;
    const auto [at, isNew] = known.try_emplace(kind);
    if (isNew) {
        Properties& p = at->second;
        p.text = kind->indexOfProperty("text");
        p.checked = kind->indexOfProperty("checked");
        p.checkable = kind->indexOfProperty("checkable");
        p.from = kind->indexOfProperty("from");
        p.to = kind->indexOfProperty("to");
        p.value = kind->indexOfProperty("value");
        p.currentIndex = kind->indexOfProperty("currentIndex");
        p.currentText = kind->indexOfProperty("currentText");
        p.echoMode = kind->indexOfProperty("echoMode");
    }
    return at->second;
}

QVariant Read(const QQuickItem& item, int index) {
    return item.metaObject()->property(index).read(&item);
}

// The value a control shows: a switch's state, a slider's value, a dropdown's choice, a field's text.
nlohmann::ordered_json ValueOf(const QQuickItem& item, const Properties& p) {
    if (p.checked >= 0 && p.checkable >= 0 && Read(item, p.checkable).toBool()) {
        return Read(item, p.checked).toBool();
    }
    if (p.from >= 0 && p.to >= 0 && p.value >= 0) {
        return Read(item, p.value).toDouble();
    }
    if (p.currentIndex >= 0 && p.currentText >= 0) {
        return Read(item, p.currentText).toString().toStdString();
    }
    if (p.echoMode >= 0 && p.text >= 0) {
        return Read(item, p.text).toString().toStdString();
    }
    return nullptr;
}

// The children in drawing order: by z, and in the order they were made among equals.
QList<QQuickItem*> InDrawingOrder(const QQuickItem* item) {
    QList<QQuickItem*> children = item->childItems();
    const bool stacked = std::ranges::any_of(
        children, [&children](const QQuickItem* child) { return child->z() != children.front()->z(); });
    if (stacked) {
        std::ranges::stable_sort(children, {}, [](const QQuickItem* child) { return child->z(); });
    }
    return children;
}

bool Shown(const QQuickItem& item) {
    return item.isVisible() && item.opacity() > 0;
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
    if (!Shown(*item)) {
        return;
    }
    const QString& name = item->objectName();
    // Only a named or clipping item needs its place on the canvas.
    QRectF rect;
    if (!name.isEmpty() || item->clip()) {
        QQuickItem* canvas = engine::Runtime::Instance().CanvasRoot();
        rect = item->mapRectToItem(canvas, QRectF(0, 0, item->width(), item->height()));
    }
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
    const std::string path = name.isEmpty() ? parentPath : Join(parentPath, name.toStdString());
    if (!name.isEmpty()) {
        Seen seen;
        seen.path = path;
        const Properties& properties = PropertiesOf(item->metaObject());
        if (properties.text >= 0) {
            seen.text = Read(*item, properties.text).toString().toStdString();
        }
        seen.enabled = item->isEnabled();
        seen.x = static_cast<float>(rect.x());
        seen.y = static_cast<float>(rect.y());
        seen.width = static_cast<float>(rect.width());
        seen.height = static_cast<float>(rect.height());
        seen.value = ValueOf(*item, properties);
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
// first, so that a column sized by the rows inside it is laid out once they are. What is hidden is left
// for when it shows.
void Polish(QQuickItem* item) {
    if (!Shown(*item)) {
        return;
    }
    for (QQuickItem* child : item->childItems()) {
        Polish(child);
    }
    item->ensurePolished();
}

QQuickItem* Topmost(QQuickItem* item, QPointF canvasPoint) {
    if (!Shown(*item)) {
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
