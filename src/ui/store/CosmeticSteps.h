#pragma once
// The arrow pickers' walks over the cosmetics catalogue, by item id in numeric order: each gives the id
// one step on in the direction that the player may choose, or the current one when there is none.

#include <cstdint>

#include "data/PlayerInfo.h"

namespace spades {

class CosmeticSteps {
public:
    // Any deck the player has or needs no purchase for; ids -1 (the house deck) to 10.
    static std::int32_t NextDeck(const PlayerInfo& player, int direction);
    // VIP avatars only.
    static std::int32_t NextVipAvatar(const PlayerInfo& player, int direction);
    static std::int32_t NextFrame(const PlayerInfo& player, int direction);
    static std::int32_t NextNameplate(const PlayerInfo& player, int direction);
};

}  // namespace spades
