/*
 * Locates packaged files below one static root folder and reads texts from them. ReadText goes
 * through Find, so its paths pass the same checks, and a file that is missing or can't be opened
 * gives none.
 */
#include "engine/Resources.h"

#include <fstream>
#include <sstream>

namespace engine {

std::filesystem::path Resources::FindRoot() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    // Goes up from the program's folder: /usr/bin/game leads to /usr/share. If the link can't be
    // read, the result is relative to the working directory.
    return program.parent_path().parent_path() / "share" / "valkrin-spades" / "resources";
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions) {
    const std::filesystem::path relative{std::string(path)};
    // Joining an absolute path would replace the root. Two dots in a row are refused anywhere,
    // even inside a file name.
    if (relative.is_absolute() || path.find("..") != std::string_view::npos) {
        return std::nullopt;
    }
    for (const std::string_view extension : extensions) {
        std::filesystem::path candidate = rootFolder / relative;
        // Appends without a separator and keeps dots already in the name: "a.b" with ".txt" gives
        // "a.b.txt".
        candidate += std::string(extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view path) {
    const auto file = Find(path, {"", ".txt"});
    if (!file) {
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace engine
