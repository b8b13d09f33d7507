/*
 * Returns the hex identifier stored in a file, or draws a new one from the system's random device
 * and stores it when the file is missing or its first line is malformed.
 */
#include "platform/RandomHexFile.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <random>
#include <system_error>

namespace platform {
namespace {

std::string MakeHex(std::size_t digits) {
    std::random_device device;
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string text;
    text.reserve(digits);
    while (text.size() < digits) {
        std::uint32_t bits = device();
        // Each 32-bit draw gives up to eight digits, lowest four bits first; 20 digits take three
        // draws, the last used for four.
        for (int nibble = 0; nibble < 8 && text.size() < digits; ++nibble, bits >>= 4) {
            text.push_back(kHex[bits & 0xf]);
        }
    }
    return text;
}

bool Store(const std::filesystem::path& file, const std::string& text) {
    const std::filesystem::path partial = file.string() + ".new";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        std::error_code ignored;
        // Narrowed before the text is written, so that the identifier does not enter a file others
        // can read.
        std::filesystem::permissions(
            partial, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ignored);
        out << text << '\n';
        out.flush();
        if (!out) {
            return false;
        }
    }
    // The stream was closed at the end of its block, so the rename swaps in a complete file.
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    return !error;
}

}  // namespace

bool RandomHexFile::IsWellFormed(std::string_view text, std::size_t digits) {
    return text.size() == digits &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::optional<std::string> RandomHexFile::ReadOrMake(const std::filesystem::path& file, std::size_t digits) {
    std::string stored;
    std::getline(std::ifstream(file, std::ios::binary), stored);
    if (IsWellFormed(stored, digits)) {
        return stored;
    }
    std::string made = MakeHex(digits);
    if (!Store(file, made)) {
        return std::nullopt;
    }
    return made;
}

}  // namespace platform
