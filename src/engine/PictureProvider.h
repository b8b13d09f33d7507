#pragma once
// Hands decoded pictures (a downloaded house ad, a profile photo) to template images by an id of their
// own. Template pictures load in the background, so the loader's thread reads them while the game adds
// more. Only the engine sees this class.

#include <QImage>
#include <QQuickImageProvider>
#include <deque>
#include <map>
#include <mutex>

namespace engine {

class PictureProvider : public QQuickImageProvider {
public:
    static constexpr auto kName = "engine";

    PictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The source an image shows the picture by.
    static QString Add(const QImage& image);

private:
    static inline std::mutex guard;
    static inline std::map<QString, QImage> pictures;
    static inline std::deque<QString> order;
    static inline int lastId = 0;
};

}  // namespace engine
