#pragma once
// A decoded picture that the game can hand to an image or a sprite without seeing how it is stored:
// a downloaded house ad, a profile photo, a news image.

#include <cstddef>
#include <memory>
#include <optional>
#include <span>

class QImage;

namespace engine {

class Picture {
public:
    // The most that a picture from outside may have, so that a hostile file can't exhaust memory.
    static constexpr int kMaxPixels = 4096 * 4096;

    // Decodes PNG, JPEG or SVG bytes; none when they are not a picture or have too many pixels.
    static std::optional<Picture> Decode(std::span<const std::byte> bytes, int maxPixels = kMaxPixels);

    int Width() const;
    int Height() const;

    const QImage& Image() const { return *image; }
    explicit Picture(QImage image);

private:
    std::shared_ptr<const QImage> image;
};

}  // namespace engine
