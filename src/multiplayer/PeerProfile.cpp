/*
 * Turns a player record into a compact JSON map for other devices and reads such a map back,
 * checking each value it takes. Writer and reader share the key constants, so the two directions
 * stay in step. The reading helpers return none for a value of the wrong kind, and one such value
 * in a required field discards the whole profile, upon which ReceiveDetails drops the message. A
 * roster entry is the same map with the seat's keys added. Nothing is kept between calls.
 */
#include "multiplayer/PeerProfile.h"

#include <charconv>
#include <cstdint>
#include <string_view>

#include "engine/Random.h"

namespace spades {

namespace {

using nlohmann::ordered_json;

constexpr auto kName = "N";
constexpr auto kAvatar = "A";
constexpr auto kPicture = "F";
constexpr auto kUsesPicture = "f";
constexpr auto kLocation = "L";
constexpr auto kPlatform = "P";
constexpr auto kTable = "S";
constexpr auto kVipTable = "Vs";
constexpr auto kNameplate = "Vn";
constexpr auto kFrame = "Vf";
constexpr auto kDeck = "Vd";
constexpr auto kVip = "V";
constexpr auto kUserId = "I";
constexpr auto kIsBot = "B";
// This key and the user id's must equal the ones the dispatcher looks up: MaySendRoster searches
// the roster for an entry that has "M" and whose "I" is the sender.
constexpr auto kMaster = "M";
constexpr auto kMasterMark = "1";
constexpr auto kYes = "1";
constexpr auto kNo = "0";
constexpr auto kGuestName = "Player";
constexpr auto kGuestLocation = "USA";
constexpr double kEvenChance = 0.5;
constexpr std::size_t kLongestTableId = 64;

// A received number has been through JSON text, so it is read through its text form, as a peer may send
// either.
std::optional<std::int32_t> ReadNumber(const ordered_json& value) {
    if (value.is_number_integer()) {
        // Read at 64 bits first, so that 3000000000 is seen to exceed the 32-bit range and gives
        // none instead of wrapping to a negative number.
        const auto wide = value.get<std::int64_t>();
        if (wide < INT32_MIN || wide > INT32_MAX) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(wide);
    }
    if (!value.is_string()) {
        return std::nullopt;
    }
    const auto& text = value.get_ref<const std::string&>();
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it can't use: "12a" yields 12 without an error, and
    // only the end check rejects it. Empty text and a number too large for 32 bits come back as
    // errors.
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

// A missing key and a value that isn't a string both give none, while an empty string counts as
// present.
std::optional<std::string> ReadText(const ordered_json& map, const char* key) {
    const auto found = map.find(key);
    if (found == map.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

bool IsWebAddress(std::string_view text) {
    return text.starts_with("http://") || text.starts_with("https://");
}

// Judges only the form of an id, for use when no table check is set: "table_2" passes, "a/b"
// doesn't.
bool IsPlainTableId(const std::string& id) {
    if (id.size() > kLongestTableId) {
        return false;
    }
    for (const char c : id) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-';
        if (!plain) {
            return false;
        }
    }
    return true;
}

// An empty id means no table and never reaches the check. An unknown id becomes empty as well, so
// it costs the sender the table but not the profile.
std::string KnownTableOrNone(const std::string& id, const PeerProfile::TableCheck& knownTable) {
    if (id.empty()) {
        return id;
    }
    const bool known = knownTable ? knownTable(id) : IsPlainTableId(id);
    return known ? id : std::string();
}

}  // namespace

ordered_json PeerProfile::ToShortDictionary(const PlayerInfo& player) {
    ordered_json map = ordered_json::object();
    map[kName] = player.displayName;
    map[kAvatar] = player.avatarIndex;
    map[kPicture] = player.socialAvatar;
    map[kUsesPicture] = player.usesSocialAvatar ? kYes : kNo;
    map[kLocation] = player.location;
    map[kPlatform] = player.platform;
    map[kTable] = player.selectedTable;
    // An unset choice is sent as null under its key. The reader turns null into an empty string,
    // so unset and empty can't be told apart after a round trip.
    map[kVipTable] = player.vipSelectedTable ? ordered_json(*player.vipSelectedTable) : ordered_json(nullptr);
    map[kNameplate] = player.vipNameplate;
    map[kFrame] = player.vipFrame;
    map[kDeck] = player.vipDeckIndex;
    map[kVip] = player.isVip;
    return map;
}

std::optional<PlayerInfo> PeerProfile::FromShortDictionary(const ordered_json& map,
                                                           const TableCheck& knownTable) {
    if (!map.is_object()) {
        return std::nullopt;
    }
    const auto name = ReadText(map, kName);
    const auto picture = ReadText(map, kPicture);
    const auto usesPicture = ReadText(map, kUsesPicture);
    const auto location = ReadText(map, kLocation);
    const auto platform = ReadText(map, kPlatform);
    const auto table = ReadText(map, kTable);
    const auto avatar = map.contains(kAvatar) ? ReadNumber(map[kAvatar]) : std::nullopt;
    // Text may be empty here; only absence or a wrong kind fails. The avatar may come as 3 or as
    // "3".
    if (!name || !picture || !usesPicture || !location || !platform || !table || !avatar) {
        return std::nullopt;
    }

    PlayerInfo player;
    player.displayName = *name;
    player.avatarIndex = *avatar;
    player.socialAvatar = IsWebAddress(*picture) ? *picture : std::string();
    player.usesSocialAvatar = *usesPicture == kYes;
    player.location = *location;
    player.platform = *platform;
    player.selectedTable = KnownTableOrNone(*table, knownTable);

    const auto vipTable = map.find(kVipTable);
    if (vipTable != map.end() && !vipTable->is_null()) {
        if (!vipTable->is_string()) {
            return std::nullopt;
        }
        player.vipSelectedTable = KnownTableOrNone(vipTable->get<std::string>(), knownTable);
    } else {
        player.vipSelectedTable = std::string();
    }
    // These three may be missing and then keep the new record's default, but one that is present
    // and unreadable discards the profile. The member pointers let one loop fill them all.
    const struct {
        const char* key;
        std::int32_t PlayerInfo::*field;
    } numbers[] = {{kNameplate, &PlayerInfo::vipNameplate},
                   {kFrame, &PlayerInfo::vipFrame},
                   {kDeck, &PlayerInfo::vipDeckIndex}};
    for (const auto& number : numbers) {
        if (!map.contains(number.key)) {
            continue;
        }
        const auto value = ReadNumber(map[number.key]);
        if (!value) {
            return std::nullopt;
        }
        player.*number.field = *value;
    }
    if (map.contains(kVip)) {
        // Unlike the picture flag, which travels as the text "1" or "0", this one has to be a JSON
        // boolean; a text "1" here discards the profile.
        if (!map[kVip].is_boolean()) {
            return std::nullopt;
        }
        player.isVip = map[kVip].get<bool>();
    }
    return player;
}

ordered_json PeerProfile::RosterEntry(const OnlinePlayerData& seat, bool isMaster) {
    ordered_json entry = ToShortDictionary(seat.profile);
    entry[kUserId] = seat.userId;
    entry[kIsBot] = seat.isBot;
    // The key is left out for other seats, not set to "0", because MaySendRoster tests only
    // whether it is there and ignores its value.
    if (isMaster) {
        entry[kMaster] = kMasterMark;
    }
    return entry;
}

PlayerInfo PeerProfile::GuestProfile() {
    PlayerInfo guest;
    guest.displayName = kGuestName;
    guest.avatarIndex = engine::Random::Range(0, kGuestAvatars);
    guest.platform = engine::Random::Value() < kEvenChance ? "Android" : "iOS";
    guest.location = kGuestLocation;
    return guest;
}

}  // namespace spades
