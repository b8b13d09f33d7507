#pragma once
// A file of JSON lines in the data folder that never grows past its bound: when the next line would
// pass it, the file becomes the one older file (replacing the last) and a new one begins.

#include <cstddef>
#include <filesystem>

#include <nlohmann/json.hpp>

namespace spades {

class BoundedJsonLines {
public:
    BoundedJsonLines(std::filesystem::path file, std::size_t maxBytes);

    // Writes the line and flushes it; false when it couldn't be written. Never throws.
    bool Append(const nlohmann::ordered_json& line) noexcept;

    const std::filesystem::path& File() const { return file; }
    std::filesystem::path OlderFile() const;

private:
    std::filesystem::path file;
    std::size_t maxBytes;
};

}  // namespace spades
