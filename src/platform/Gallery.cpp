/*
 * Saves pictures into album folders and finds the default pictures folder. SaveJpeg checks both
 * names, creates the album under the root, builds a time-stamped file name and has Qt encode the
 * image; the first step that fails returns its reason.
 */
#include "platform/Gallery.h"

#include <QDateTime>
#include <QImage>
#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace platform {
namespace {

constexpr int kJpegQuality = 90;
// A second picture within the same millisecond gets a number after the time.
constexpr int kMaxSameNameTries = 100;

bool IsPlainName(std::string_view name) {
    // Letters, digits, underscore, hyphen and space pass, so no separator or dot can lead out of
    // the album's folder. The cast matters because isalnum is undefined for negative char values.
    return !name.empty() && name != "." && name != ".." && std::all_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return std::isalnum(u) || c == '_' || c == '-' || c == ' ';
    });
}

}  // namespace

std::filesystem::path Gallery::UserPictures() {
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures != nullptr && *pictures != '\0') {
        return pictures;
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / "Pictures";
}

Result<std::string> Gallery::SaveJpeg(const engine::Picture& picture, std::string_view album,
                                      std::string_view prefix) const {
    if (!IsPlainName(album) || !IsPlainName(prefix)) {
        return Result<std::string>::Failure("the album or the file name is not a plain name");
    }
    const std::filesystem::path folder = root / std::string(album);
    std::error_code error;
    // An album that already exists is not an error, so later pictures go into the same folder.
    std::filesystem::create_directories(folder, error);
    if (error) {
        return Result<std::string>::Failure("can't make the album " + folder.string() + ": " +
                                            error.message());
    }
    const std::string stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmsszzz")).toStdString();
    std::filesystem::path file = folder / (std::string(prefix) + stamp + ".jpg");
    // When the plain name is taken, "_1" is tried, then "_2" and so on, each put before ".jpg".
    for (int i = 1; std::filesystem::exists(file) && i < kMaxSameNameTries; ++i) {
        file = folder / (std::string(prefix) + stamp + "_" + std::to_string(i) + ".jpg");
    }
    if (!picture.Image().save(QString::fromStdString(file.string()), "JPEG", kJpegQuality)) {
        return Result<std::string>::Failure("can't write " + file.string());
    }
    return Result<std::string>::Success(file.string());
}

}  // namespace platform
