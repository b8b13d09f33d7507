#pragma once
// One entry of a location's weekly standings: the place, the player's name and the wins.

#include "engine/Object.h"
#include "services/LeaderboardPlayerInfo.h"

namespace spades {

class LeaderRow : public engine::Object {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Locations/LeaderRow";

    LeaderRow() : Object("LeaderRow") {}

    // The first place carries the crown.
    void SetData(const LeaderboardPlayerInfo& player, bool isTop) const;
};

}  // namespace spades
