/*
 * Grabs the window's pixels as a picture, or gives none when there is no runtime, no window or an
 * empty grab.
 */
#include "engine/ScreenCapture.h"

#include <QImage>
#include <QQuickWindow>

#include "engine/Runtime.h"

namespace engine {

std::optional<Picture> ScreenCapture::Capture() {
    if (!Runtime::Exists() || Runtime::Instance().Window() == nullptr) {
        return std::nullopt;
    }
    QImage image = Runtime::Instance().Window()->grabWindow();
    if (image.isNull()) {
        return std::nullopt;
    }
    // RGB32 has no alpha channel, so the picture is opaque.
    return Picture(image.convertToFormat(QImage::Format_RGB32));
}

}  // namespace engine
