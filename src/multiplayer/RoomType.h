#pragma once
// The house rules of a room as they travel between devices: twelve digits, one per rule. Random lobbies
// share one default, which is part of their channel names, so that only players of the same rules meet.

#include <optional>
#include <string>
#include <string_view>

#include "game/rules/HouseRules.h"

namespace spades {

class RoomType {
public:
    static constexpr std::size_t kLength = 12;
    static constexpr auto kDefault = "000111111200";

    static std::string Write(const HouseRules& rules);
    // The rules of a room type, with `Timer` taken from `base`, which the room type doesn't carry. Anything
    // but twelve decimal digits gives none.
    static std::optional<HouseRules> Read(std::string_view roomType, const HouseRules& base);
};

}  // namespace spades
