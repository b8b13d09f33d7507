#pragma once
// The folder in which the game keeps everything it saves, checked once at start to be usable.

#include <filesystem>
#include <string_view>

#include "platform/Result.h"

namespace platform {

class DataFolder {
public:
    // The folder given with --data-dir, or the game's folder in the user's data home when none was given.
    // Creates it when missing and fails with a readable reason when it can't be created or written.
    static Result<DataFolder> Open(const std::filesystem::path& requested = {});

    // The game's folder under the user's data home (XDG_DATA_HOME, else ~/.local/share).
    static std::filesystem::path DefaultPath();

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path File(std::string_view name) const { return path / name; }

private:
    explicit DataFolder(std::filesystem::path path) : path(std::move(path)) {}

    std::filesystem::path path;
};

}  // namespace platform
