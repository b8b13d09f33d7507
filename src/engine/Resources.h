#pragma once
// The files packaged with the game under resources/, reached by a path without extension, such as
// "Files/gametext-en" or "Prefabs/UI/MainMenu".

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    static void SetRoot(std::filesystem::path root) { rootFolder = std::move(root); }
    static const std::filesystem::path& Root() { return rootFolder; }
    // The folder beside the running program where the packaged files lie once built or installed.
    static std::filesystem::path FindRoot();

    // The first existing file for the path with one of the extensions (tried in order), or none. A
    // path that leaves the resources folder finds nothing.
    static std::optional<std::filesystem::path> Find(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions);
    // A packaged text, read whole; ".txt" is tried after the path as it stands.
    static std::optional<std::string> ReadText(std::string_view path);

private:
    static inline std::filesystem::path rootFolder = "resources";
};

}  // namespace engine
