/*
 * Decodes picture bytes from memory and composes pictures onto a black canvas. Both routes end in
 * the constructor, which puts the pixels behind a shared pointer to a const image, so copies of a
 * Picture share one image. The accessors read that image without changing it.
 */
#include "engine/Picture.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace engine {

Picture::Picture(QImage decoded) : image(std::make_shared<const QImage>(std::move(decoded))) {}

std::optional<Picture> Picture::Decode(std::span<const std::byte> bytes, int maxPixels) {
    QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // The size is read from the header first, so that an oversized picture is refused before decoding.
    if (!size.isValid() || static_cast<qint64>(size.width()) * size.height() > maxPixels) {
        return std::nullopt;
    }
    QImage decoded = reader.read();
    if (decoded.isNull()) {
        return std::nullopt;
    }
    return Picture(std::move(decoded));
}

Picture Picture::OnBlackCanvas(const Picture& picture, int width, int height) {
    QImage canvas(width, height, QImage::Format_ARGB32);
    canvas.fill(QColor(0, 0, 0, 255));
    QImage inner = picture.Image();
    // Scaling makes a new image in the local variable, so the shared original stays as it was.
    if (inner.width() > width || inner.height() > height) {
        inner = inner.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // A 200x100 picture on a 400x300 canvas lands at x = 100, y = 200.
    const int x = (width - inner.width()) / 2;
    const int y = height - inner.height();
    QPainter painter(&canvas);
    // Source mode copies the picture's alpha too, instead of blending it over the black.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(x, y, inner);
    painter.end();
    return Picture(std::move(canvas));
}

std::uint32_t Picture::PixelAt(int x, int y) const {
    return image->valid(x, y) ? static_cast<std::uint32_t>(image->pixel(x, y)) : 0;
}

int Picture::Width() const {
    return image->width();
}
int Picture::Height() const {
    return image->height();
}

}  // namespace engine
