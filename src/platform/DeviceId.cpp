/*
 * Ties the device identifier to one file in the data folder, leaving the reading, making and
 * checking to RandomHexFile.
 */
#include "platform/DeviceId.h"

#include <optional>

#include <fmt/format.h>

#include "platform/RandomHexFile.h"

namespace platform {

namespace {

constexpr std::string_view kFileName = "device-id";
constexpr std::size_t kDigits = 32;

}  // namespace

bool DeviceId::IsWellFormed(std::string_view id) {
    return RandomHexFile::IsWellFormed(id, kDigits);
}

Result<std::string> DeviceId::Of(const DataFolder& folder) {
    const std::filesystem::path file = folder.File(kFileName);
    // Both calls to RandomHexFile must use the same digit count, or a stored identifier would fail
    // IsWellFormed.
    std::optional<std::string> id = RandomHexFile::ReadOrMake(file, kDigits);
    if (!id) {
        return Result<std::string>::Failure(
            fmt::format("the device identifier can't be stored in \"{}\"", file.string()));
    }
    return Result<std::string>::Success(std::move(*id));
}

}  // namespace platform
