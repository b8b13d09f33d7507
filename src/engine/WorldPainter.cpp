/*
 * Paints the sprites under a root object into a Qt Quick item at the resolution of its texture.
 * Each painter adds itself to a shared list, which RedrawAll walks to size the textures and ask
 * for a repaint, and which In searches by parent item. On a repaint, paint takes the sorted
 * sprites from DrawOrder, works out how many device pixels each one covers, fetches a raster of
 * that size from the shared picture cache, and maps it onto the item through canvas coordinates.
 */
#include "engine/WorldPainter.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"

namespace engine {
namespace {

// Raster copies kept before the cache starts again; a table shows about sixty pictures at a time.
constexpr std::size_t kMostCachedPictures = 400;
constexpr int kLargestSide = 4096;

std::vector<WorldPainter*>& Painters() {
    static std::vector<WorldPainter*> painters;
    return painters;
}

// A picture from resources, drawn at a given size in device pixels.
class PictureCache {
public:
    // The result points into the map and holds only until a later call clears it, so draw with it
    // before asking for another picture. Null means the picture couldn't be rendered.
    const QImage* Get(const std::string& path, int width, int height) {
        auto key = std::make_tuple(path, width, height);
        if (auto found = rasters.find(key); found != rasters.end()) {
            return &found->second;
        }
        if (rasters.size() >= kMostCachedPictures) {
            // Size is part of the key, so a sprite growing from 100 to 150 pixels wide can leave
            // some fifty rasters behind. Dropping them all bounds the memory; those still needed
            // are rendered again on demand.
            rasters.clear();
        }
        QImage image = Render(path, width, height);
        if (image.isNull()) {
            return nullptr;
        }
        return &rasters.emplace(std::move(key), std::move(image)).first->second;
    }

private:
    QImage Render(const std::string& path, int width, int height) {
        if (const auto svg = Resources::Find(path, {".svg"})) {
            QSvgRenderer renderer(QString::fromStdString(svg->string()));
            if (!renderer.isValid()) {
                Log::Error("picture '{}' is not a valid SVG", path);
                return {};
            }
            QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
            // A new QImage of this kind starts with undefined pixels, which would show wherever
            // the SVG paints nothing.
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(0, 0, width, height));
            return image;
        }
        if (const auto png = Resources::Find(path, {".png"})) {
            QImage image(QString::fromStdString(png->string()));
            return image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        if (missing.insert(path).second) {
            Log::Error("no picture '{}' in the resources", path);
        }
        return {};
    }

    std::map<std::tuple<std::string, int, int>, QImage> rasters;
    std::set<std::string> missing;
};

PictureCache& Pictures() {
    static PictureCache cache;
    return cache;
}

void CollectSprites(Object& object, std::vector<Object*>& out) {
    // An inactive object hides its whole subtree, while a disabled, fully clear or pictureless
    // sprite drops out alone and its children are still visited.
    if (!object.ActiveSelf()) {
        return;
    }
    if (const Sprite* sprite = object.GetSprite();
        sprite && sprite->Enabled() && sprite->Opacity() > 0 && !sprite->Picture().empty()) {
        out.push_back(&object);
    }
    for (Object* child : object.Children()) {
        CollectSprites(*child, out);
    }
}

}  // namespace

WorldPainter::WorldPainter(QQuickItem* frame, Ref<Object> shown)
    : QQuickPaintedItem(frame), root(std::move(shown)) {
    setObjectName("WorldPainter");
    setAntialiasing(true);
    Fit();
    QObject::connect(frame, &QQuickItem::widthChanged, this, [this] { Fit(); });
    QObject::connect(frame, &QQuickItem::heightChanged, this, [this] { Fit(); });
    Painters().push_back(this);
}

WorldPainter::~WorldPainter() {
    // RedrawAll and In follow these raw pointers, so a painter must leave the list before it is
    // gone.
    std::erase(Painters(), this);
}

void WorldPainter::Fit() {
    setSize(parentItem()->size());
    update();
}

void WorldPainter::SetRoot(Ref<Object> shown) {
    root = std::move(shown);
    update();
}

void WorldPainter::RedrawAll() {
    for (WorldPainter* painter : Painters()) {
        // The texture follows the window's size, so pictures stay sharp however large it is.
        const double scale = Runtime::Exists() ? Runtime::Instance().CanvasScale() : 1.0;
        painter->setTextureSize(QSize(std::max(1, static_cast<int>(std::ceil(painter->width() * scale))),
                                      std::max(1, static_cast<int>(std::ceil(painter->height() * scale)))));
        painter->update();
    }
}

WorldPainter* WorldPainter::In(QQuickItem* frame) {
    for (WorldPainter* painter : Painters()) {
        if (painter->parentItem() == frame) {
            return painter;
        }
    }
    return nullptr;
}

// Sprites at the same depth keep the tree's order, parent before child and earlier sibling before
// later, because the sort is stable.
std::vector<Object*> WorldPainter::DrawOrder(Object& shown) {
    std::vector<Object*> sprites;
    CollectSprites(shown, sprites);
    // Farther (larger z) first, so nearer sprites are drawn over them.
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](const Object* a, const Object* b) { return a->Position().z > b->Position().z; });
    return sprites;
}

void WorldPainter::paint(QPainter* painter) {
    if (!root || !root->ActiveInHierarchy() || width() <= 0) {
        return;
    }
    const double deviceScale = textureSize().width() / width();
    const QPointF origin = mapToItem(Runtime::Instance().CanvasRoot(), QPointF(0, 0));
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::Antialiasing);
    for (Object* object : DrawOrder(*root)) {
        const Sprite& sprite = *object->GetSprite();
        const Quat rotation = object->Rotation();
        const Vec3 scale = object->WorldScale();
        // The sprite's full width and height as turned vectors in canvas pixels. Their z is
        // ignored, so a sprite turned about its upright axis gets narrower.
        const Vec3 ax = rotation.Rotate({scale.x * sprite.Size().x, 0, 0}) * Canvas::kPixelsPerUnit;
        const Vec3 ay = rotation.Rotate({0, scale.y * sprite.Size().y, 0}) * Canvas::kPixelsPerUnit;
        const double shownWidth = std::hypot(ax.x, ax.y) * deviceScale;
        const double shownHeight = std::hypot(ay.x, ay.y) * deviceScale;
        // Rounding up doesn't alter the shown size, because the matrix divides by w and h again: a
        // width of 100.4 gets a raster 101 wide, drawn at a scale of 100.4 / 101.
        const int w = std::clamp(static_cast<int>(std::ceil(std::max(shownWidth, 1.0))), 1, kLargestSide);
        const int h = std::clamp(static_cast<int>(std::ceil(std::max(shownHeight, 1.0))), 1, kLargestSide);
        const QImage* image = Pictures().Get(sprite.Picture(), w, h);
        if (image == nullptr) {
            continue;
        }
        // Picture pixels (x right, y down) onto the canvas: the sprite's x and y axes as the object
        // turns them, seen from the front, with canvas y pointing down.
        const double flip = sprite.FlipX() ? -1 : 1;
        const double m11 = ax.x * flip / w;
        const double m12 = -ax.y * flip / w;
        const double m21 = -ay.x / h;
        const double m22 = ay.y / h;
        const Vec2 centre = Canvas::FromWorld(object->Position());
        // Puts the middle of the raster on the object's position, so turning and flipping pivot
        // there. An unturned 100 by 60 sprite centred on (400, 300), with the origin at (0, 0),
        // has its corner at (350, 270).
        const double dx = centre.x - origin.x() - m11 * w / 2 - m21 * h / 2;
        const double dy = centre.y - origin.y() - m12 * w / 2 - m22 * h / 2;
        // setTransform replaces the transform the painter came with, so the step from item units
        // to texture pixels is multiplied in here. The left matrix applies first.
        painter->setTransform(QTransform(m11, m12, m21, m22, dx, dy) *
                              QTransform::fromScale(deviceScale, deviceScale));
        painter->setOpacity(sprite.Opacity());
        painter->drawImage(QPointF(0, 0), *image);
    }
}

}  // namespace engine
