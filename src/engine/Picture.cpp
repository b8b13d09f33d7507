#include "engine/Picture.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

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

int Picture::Width() const {
    return image->width();
}
int Picture::Height() const {
    return image->height();
}

}  // namespace engine
