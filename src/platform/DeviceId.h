#pragma once
// The identifier of this device: random, made once per data folder and kept there, so that several
// devices can run side by side on one machine, each with a folder of its own.

#include <string>

#include "platform/DataFolder.h"
#include "platform/Result.h"

namespace platform {

class DeviceId {
public:
    // The folder's identifier, made and stored on first use. Fails only when it can't be stored.
    static Result<std::string> Of(const DataFolder& folder);

    // 32 lower-case hexadecimal digits: the form that Of makes and accepts from the file.
    static bool IsWellFormed(std::string_view id);
};

}  // namespace platform
