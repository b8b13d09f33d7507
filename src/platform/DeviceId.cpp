#include "platform/DeviceId.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <system_error>

#include <fmt/format.h>

namespace platform {

namespace {

constexpr std::string_view kFileName = "device-id";
constexpr std::size_t kDigits = 32;

// The device's own randomness, not the engine's seeded source: two devices that a test seeds alike must
// still have different identifiers.
std::string MakeId() {
    std::random_device device;
    std::string id;
    id.reserve(kDigits);
    constexpr std::string_view kHex = "0123456789abcdef";
    while (id.size() < kDigits) {
        std::uint32_t bits = device();
        for (int nibble = 0; nibble < 8 && id.size() < kDigits; ++nibble, bits >>= 4) {
            id.push_back(kHex[bits & 0xf]);
        }
    }
    return id;
}

std::string ReadStored(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text;
    std::getline(in, text);
    return text;
}

// Written beside the final name and renamed over it, so that a crash never leaves half an identifier.
bool Store(const std::filesystem::path& file, const std::string& id) {
    const std::filesystem::path partial = file.string() + ".new";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << id << '\n';
        out.flush();
        if (!out) {
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    return !error;
}

}  // namespace

bool DeviceId::IsWellFormed(std::string_view id) {
    return id.size() == kDigits &&
           std::ranges::all_of(id, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

Result<std::string> DeviceId::Of(const DataFolder& folder) {
    const std::filesystem::path file = folder.File(kFileName);
    if (std::string stored = ReadStored(file); IsWellFormed(stored)) {
        return Result<std::string>::Success(std::move(stored));
    }
    std::string id = MakeId();
    if (!Store(file, id)) {
        return Result<std::string>::Failure(
            fmt::format("the device identifier can't be stored in \"{}\"", file.string()));
    }
    return Result<std::string>::Success(std::move(id));
}

}  // namespace platform
