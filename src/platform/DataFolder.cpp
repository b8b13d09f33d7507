/*
 * Settles on the folder for saved data and tests it before handing it out. Open takes the
 * requested path or DefaultPath, makes it absolute, creates what is missing and has WriteProbe
 * write and remove a small file; the first step that fails ends it with a message naming the
 * folder.
 */
#include "platform/DataFolder.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include <fmt/format.h>

namespace platform {

namespace {

constexpr std::string_view kFolderName = "valkrin-spades";
// Written and removed again at start, to learn that saves will work before the player has earned any.
constexpr std::string_view kProbeName = ".write-check";

std::filesystem::path DataHome() {
    // A variable that is set but empty counts as unset, so it falls through to the next choice
    // instead of giving an empty path.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return xdg;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share";
    }
    return std::filesystem::current_path() / ".local" / "share";
}

std::string Quoted(const std::filesystem::path& path) {
    return fmt::format("\"{}\"", path.string());
}

std::string WriteProbe(const std::filesystem::path& folder) {
    const std::filesystem::path probe = folder / kProbeName;
    {
        // The inner block closes the stream before the file is removed.
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        out << "ok";
        // Flushing pushes the bytes out while the stream can still report a failure, which the
        // buffered insertion above may not show.
        out.flush();
        if (!out) {
            return fmt::format("the data folder {} can't be written", Quoted(folder));
        }
    }
    std::error_code error;
    std::filesystem::remove(probe, error);
    if (error) {
        return fmt::format("the data folder {} can't be written: {}", Quoted(folder), error.message());
    }
    return {};
}

}  // namespace

std::filesystem::path DataFolder::DefaultPath() {
    return DataHome() / kFolderName;
}

Result<DataFolder> DataFolder::Open(const std::filesystem::path& requested) {
    std::error_code error;
    const std::filesystem::path chosen = requested.empty() ? DefaultPath() : requested;
    // An absolute path keeps the saves in place if the working directory changes later.
    const std::filesystem::path folder = std::filesystem::absolute(chosen, error);
    if (error) {
        return Result<DataFolder>::Failure(
            fmt::format("the data folder {} can't be found: {}", Quoted(chosen), error.message()));
    }
    if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
        return Result<DataFolder>::Failure(fmt::format("the data folder {} is not a folder", Quoted(folder)));
    }
    // A folder that already exists is no error here, so success is judged by the error code and
    // not by the returned bool.
    std::filesystem::create_directories(folder, error);
    if (error) {
        return Result<DataFolder>::Failure(
            fmt::format("the data folder {} can't be created: {}", Quoted(folder), error.message()));
    }
    if (std::string problem = WriteProbe(folder); !problem.empty()) {
        return Result<DataFolder>::Failure(std::move(problem));
    }
    return Result<DataFolder>::Success(DataFolder(folder));
}

}  // namespace platform
