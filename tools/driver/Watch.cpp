#include "Watch.h"

#include <QQuickItem>
#include <algorithm>
#include <utility>

#include "engine/Canvas.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"

namespace driver {
namespace {

// Parts that QML makes by itself (a list's rows) are found at least this often, in frames.
constexpr int kFindAgainFrames = 300;

bool EndsWithName(const std::string& path, const std::string& name) {
    return path == name ||
           (path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '/');
}

// Seen as the look sees it: visible, not faded out, and not clipped away by a list or off the canvas.
bool Shows(QQuickItem* item) {
    if (!item->isVisible()) {
        return false;
    }
    QQuickItem* canvas = engine::Runtime::Instance().CanvasRoot();
    const QRectF rect = item->mapRectToItem(
        canvas, QRectF(0, 0, std::max(item->width(), 1.0), std::max(item->height(), 1.0)));
    QRectF clip(0, 0, engine::Canvas::kWidth, engine::Canvas::kHeight);
    for (QQuickItem* each = item; each != nullptr && each != canvas; each = each->parentItem()) {
        if (each->opacity() <= 0) {
            return false;
        }
        if (each != item && each->clip()) {
            clip = clip.intersected(each->mapRectToItem(canvas, QRectF(0, 0, each->width(), each->height())));
        }
    }
    return clip.intersects(rect);
}

}  // namespace

Watch::Watch(std::vector<std::string> names) : names(std::move(names)) {
    Find();
    for (Part& part : parts) {
        part.shown = part.item && Shows(part.item);
    }
}

void Watch::Find() {
    std::vector<Part> before = std::exchange(parts, {});
    QQuickItem* canvas = engine::Runtime::Instance().CanvasRoot();
    for (QQuickItem* child : canvas->childItems()) {
        Collect(child, "");
    }
    // A part found again keeps what it showed, so that it counts as newly shown only when it changes.
    for (Part& part : parts) {
        const auto old = std::ranges::find(before, part.item, &Part::item);
        part.shown = old != before.end() && old->shown;
    }
    madeWhenFound = engine::Templates::MadeCount();
    framesSinceFound = 0;
}

void Watch::Collect(QQuickItem* item, const std::string& parentPath) {
    const QString name = item->objectName();
    const std::string path =
        name.isEmpty() ? parentPath
                       : (parentPath.empty() ? name.toStdString() : parentPath + "/" + name.toStdString());
    if (!name.isEmpty() && std::ranges::any_of(names, [&path](const std::string& wanted) {
            return EndsWithName(path, wanted);
        })) {
        parts.push_back({item, path});
    }
    for (QQuickItem* child : item->childItems()) {
        Collect(child, path);
    }
}

std::string Watch::NewlyShown() {
    if (engine::Templates::MadeCount() != madeWhenFound || ++framesSinceFound >= kFindAgainFrames) {
        Find();
    }
    std::string first;
    for (Part& part : parts) {
        const bool shows = part.item && Shows(part.item);
        if (shows && !part.shown && first.empty()) {
            first = part.path;
        }
        part.shown = shows;
    }
    return first;
}

}  // namespace driver
