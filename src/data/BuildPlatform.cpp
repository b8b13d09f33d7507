/*
 * Translates between platforms and their names through one table that both lookups scan, so a new
 * row serves both directions.
 */
#include "data/BuildPlatform.h"

namespace spades {
namespace {

struct Named {
    BuildPlatform platform;
    std::string_view name;
};

constexpr Named kNames[] = {
    {BuildPlatform::Android, "Android"},
    {BuildPlatform::iOS, "iOS"},
    {BuildPlatform::Amazon, "Amazon"},
};

}  // namespace

std::string_view PlatformName(BuildPlatform platform) {
    for (const Named& each : kNames) {
        if (each.platform == platform) {
            return each.name;
        }
    }
    // A value without a row gets the first row's name, Android.
    return kNames[0].name;
}

std::optional<BuildPlatform> PlatformNamed(std::string_view name) {
    for (const Named& each : kNames) {
        if (each.name == name) {
            return each.platform;
        }
    }
    // Names must match exactly: "android" finds nothing.
    return std::nullopt;
}

}  // namespace spades
