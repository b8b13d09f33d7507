#pragma once
// The device's picture gallery: named albums, each a folder of pictures under one root, into which the
// game saves its screenshots.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Picture.h"
#include "platform/Result.h"

namespace platform {

class Gallery {
public:
    explicit Gallery(std::filesystem::path root) : root(std::move(root)) {}

    // The user's pictures folder: XDG_PICTURES_DIR, else ~/Pictures.
    static std::filesystem::path UserPictures();

    // Saves the picture as a JPEG into the album, named by the prefix and the moment it was taken, and
    // gives the file's path; the error says why it couldn't be written. An album name or prefix that
    // could leave the album's folder is refused.
    Result<std::string> SaveJpeg(const engine::Picture& picture, std::string_view album,
                                 std::string_view prefix) const;

    const std::filesystem::path& Root() const { return root; }

private:
    std::filesystem::path root;
};

}  // namespace platform
