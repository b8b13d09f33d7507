#pragma once
// A decoded picture that the game can hand to an image or a sprite without seeing how it is stored:
// a downloaded house ad, a profile photo, a news image.

#include <cstddef>
#include <cstdint>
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

    // The picture on an opaque black canvas of the given size, centred across and standing on its foot;
    // a picture larger than the canvas is first scaled down, its proportions kept, until it fits.
    static Picture OnBlackCanvas(const Picture& picture, int width, int height);

    int Width() const;
    int Height() const;
    // The colour at (x, y), counted from the top left, as 0xAARRGGBB; 0 outside the picture.
    std::uint32_t PixelAt(int x, int y) const;

    const QImage& Image() const { return *image; }
    explicit Picture(QImage image);

private:
    std::shared_ptr<const QImage> image;
};

}  // namespace engine
