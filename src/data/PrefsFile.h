#pragma once
// The preference file on disk: the table's text with every UTF-16 unit shifted, behind its byte length,
// replaced whole and durably at every write.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "data/Result.h"

namespace spades {

class PrefsFile {
public:
    // Every unit of the text is moved up by this much, modulo 65536, so that the file is not plain text.
    static constexpr char16_t kShift = 0x0A5D;

    // The text is UTF-8; a byte of it that starts no character is saved as U+FFFD. A shifted unit may
    // land among the surrogates without its partner, so the shifted units are written by Wtf8, which
    // keeps every unit as it is.
    static std::string Encode(std::string_view text);

    struct Contents {
        std::string text;
        std::string damage;  // why the bytes were not a whole file, empty when they were
    };
    // As much of the text as the bytes hold, however they are damaged.
    static Contents Decode(std::string_view bytes);

    // None when there is no file; a failure when it is there but can't be read.
    static std::optional<Result<std::string>> ReadBytes(const std::filesystem::path& file);

    // Writes a file beside the given one, forces it to the disk, renames it over the old one and forces
    // the folder, so that an interruption at any moment leaves either the old file or the new one.
    // On failure the old file is untouched.
    static Result<std::monostate> WriteBytes(const std::filesystem::path& file, std::string_view bytes);

    static std::filesystem::path PartialPath(const std::filesystem::path& file);
};

}  // namespace spades
