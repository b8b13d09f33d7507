#pragma once
// A random identifier kept in a file of the data folder, made once: the device id and the push token.
// The randomness is the device's own, not the engine's seeded source, so that two devices that a test
// seeds alike still differ.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class RandomHexFile {
public:
    // The identifier kept in the file when it is one of that many lowercase hex digits; otherwise a new
    // one, stored readable by this user alone and renamed into place so that it is never half written.
    // None when the file can't be written.
    static std::optional<std::string> ReadOrMake(const std::filesystem::path& file, std::size_t digits);

    static bool IsWellFormed(std::string_view text, std::size_t digits);
};

}  // namespace platform
