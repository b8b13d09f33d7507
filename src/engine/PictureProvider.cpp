/*
 * Keeps recent pictures in static storage under one mutex, which Add and requestImage both take
 * because they may run on different threads. Add returns a source holding a new id, and
 * requestImage looks the picture up by that id.
 */
#include "engine/PictureProvider.h"

namespace engine {
namespace {

// Pictures kept for the images that show them; the oldest goes first.
constexpr std::size_t kMostPictures = 64;

}  // namespace

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    QImage image;
    {
        const std::scoped_lock lock(guard);
        const auto found = pictures.find(id);
        if (found == pictures.end()) {
            // An id unknown or already dropped gives a null image.
            return {};
        }
        image = found->second;
    }
    // Scaling runs after the lock is released, so it doesn't hold up Add.
    if (requestedSize.isValid() && !requestedSize.isEmpty()) {
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    if (size != nullptr) {
        *size = image.size();
    }
    return image;
}

QString PictureProvider::Add(const QImage& image) {
    const std::scoped_lock lock(guard);
    const QString id = QString::number(++lastId);
    pictures[id] = image;
    order.push_back(id);
    // The 65th picture pushes out the first one added, even if it was requested since.
    if (order.size() > kMostPictures) {
        pictures.erase(order.front());
        order.pop_front();
    }
    return QStringLiteral("image://%1/%2").arg(kName, id);
}

}  // namespace engine
