/*
 * Turns a board entry into a compact JSON object with one- and two-letter keys, and back again.
 * Both directions use the same ten keys, so a key changed in one must change in the other.
 */
#include "services/LeaderboardPlayerInfo.h"

#include "data/JsonValues.h"

namespace spades {

nlohmann::ordered_json LeaderboardPlayerInfo::ToDictionary() const {
    // Case matters in the keys: "I" is the user id and "i" the avatar index. Rank and UserName are
    // not written, so an entry read back has them at their defaults.
    return {{"I", UserId},       {"i", AvatarIndex}, {"D", DisplayName}, {"L", Location}, {"P", Platform},
            {"F", SocialAvatar}, {"x", ExpiryDate},  {"Vn", Nameplate},  {"Vf", Frame},   {"W", Wins}};
}

std::optional<LeaderboardPlayerInfo> LeaderboardPlayerInfo::FromDictionary(
    const nlohmann::ordered_json& map) {
    if (!map.is_object()) {
        return std::nullopt;
    }
    auto text = [&](const char* key) {
        return map.contains(key) ? JsonValues::Text(map.at(key)) : std::nullopt;
    };
    auto number = [&](const char* key) {
        return map.contains(key) ? JsonValues::Int64(map.at(key)) : std::nullopt;
    };
    const auto id = text("I"), name = text("D"), location = text("L"), platform = text("P"),
               picture = text("F");
    const auto avatar = number("i"), expiry = number("x"), nameplate = number("Vn"), frame = number("Vf"),
               wins = number("W");
    // The optionals are tested, not their values, so an empty name or zero wins still gives an
    // entry.
    if (!id || !name || !location || !platform || !picture || !avatar || !expiry || !nameplate || !frame ||
        !wins) {
        return std::nullopt;
    }
    LeaderboardPlayerInfo entry;
    entry.UserId = *id;
    entry.DisplayName = *name;
    entry.Location = *location;
    entry.Platform = *platform;
    entry.SocialAvatar = *picture;
    entry.AvatarIndex = static_cast<std::int32_t>(*avatar);
    entry.ExpiryDate = *expiry;
    entry.Nameplate = static_cast<std::int32_t>(*nameplate);
    entry.Frame = static_cast<std::int32_t>(*frame);
    entry.Wins = static_cast<std::int32_t>(*wins);
    return entry;
}

}  // namespace spades
