#pragma once
// The player record: identity, profile texts, the cosmetic choices and the items the player owns,
// with the map form in which the device saves it.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/Result.h"
#include "data/TableInfo.h"

namespace spades {

class PlayerInfo {
public:
    // Videos watched towards each avatar, by avatar id.
    using VideoCounts = std::map<std::int32_t, std::int32_t>;

    // The local map form that the save holds.
    nlohmann::ordered_json ToDictionary() const;
    // A record from the local map form; fails as a whole when a required key is missing or a value has
    // the wrong kind.
    static Result<PlayerInfo> FromDictionary(const nlohmann::ordered_json& map);

    // Each entry as its key and value joined by "-", in the map's order.
    static std::vector<std::string> GetListFromDictionary(const VideoCounts& counts);
    static Result<VideoCounts> GetIntDictionaryFromList(const nlohmann::ordered_json& list);
    static Result<std::vector<std::int32_t>> GetIntList(const nlohmann::ordered_json& list);
    static Result<std::vector<std::string>> GetStringList(const nlohmann::ordered_json& list);

    bool operator==(const PlayerInfo&) const = default;

    std::string userId;
    std::int32_t avatarIndex = 0;
    std::string displayName = "Guest";
    std::string email;
    std::string location;
    std::string platform;
    std::optional<std::vector<std::int32_t>> smackTalkMessages;
    std::string selectedTable;
    std::optional<std::vector<TableInfo>> acquiredTables;
    bool usesSocialAvatar = false;
    std::string socialAvatar;
    bool isRegistered = false;
    std::int64_t socialAvatarExpiryDate = 0;  // milliseconds since 1970-01-01 UTC; 0 when none was bought
    std::string phoneNumber;
    std::string token;
    std::int32_t vipAvatarIndex = 0;
    std::optional<std::string> vipSelectedTable;
    std::int32_t vipDeckIndex = 0;
    std::int32_t vipNameplate = 0;
    std::int32_t vipFrame = 0;
    std::vector<std::int32_t> decks;
    std::vector<std::int32_t> avatars;
    VideoCounts avatarAdWatched;
    std::vector<std::int32_t> nameplates;
    std::vector<std::int32_t> frames;
    // Whether the player has the VIP room; known from the purchases, so neither saved form holds it.
    bool isVip = false;
};

}  // namespace spades
