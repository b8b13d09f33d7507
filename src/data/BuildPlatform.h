#pragma once
// The platform a build is made for: the player record names it, and the configuration document, the ads
// and the table store choose by it.

#include <optional>
#include <string_view>

namespace spades {

enum class BuildPlatform { Android = 0, iOS = 1, Amazon = 2 };

std::string_view PlatformName(BuildPlatform platform);
// The platform of that name ("Android", "iOS", "Amazon"), or none.
std::optional<BuildPlatform> PlatformNamed(std::string_view name);

}  // namespace spades
