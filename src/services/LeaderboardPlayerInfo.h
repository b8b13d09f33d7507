#pragma once
// One entry of a win board: who the player is, how the player is shown, and the wins in the period.

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace spades {

enum class LeaderboardType { Daily = 0, Weekly = 1, Monthly = 2 };

class LeaderboardPlayerInfo {
public:
    nlohmann::ordered_json ToDictionary() const;
    // None when one of the ten keys is missing or a number does not parse.
    static std::optional<LeaderboardPlayerInfo> FromDictionary(const nlohmann::ordered_json& map);

    std::int32_t Rank = 0;
    std::string UserId;
    std::string UserName;
    std::string DisplayName;
    std::int32_t Wins = 0;
    std::string Location;
    std::string Platform;
    std::int32_t AvatarIndex = 0;
    std::string SocialAvatar;
    std::int64_t ExpiryDate = 0;
    std::int32_t Frame = 0;
    std::int32_t Nameplate = 0;
};

}  // namespace spades
