#include <fmt/format.h>

#include "data/JsonValues.h"
#include "data/PlayerInfo.h"

namespace spades {

namespace {

using Json = nlohmann::ordered_json;

// Takes the values of a local map form one by one and remembers the first that was missing or of the
// wrong kind, so that reading a record reads as the list of its fields.
class LocalFormReader {
public:
    explicit LocalFormReader(const Json& map) : map(map) {
        if (!map.is_object()) {
            Fail("the record is not a map");
        }
    }

    bool Has(const char* key) const { return map.is_object() && map.contains(key); }

    std::string Text(const char* key) {
        const Json* value = Need(key);
        auto text = value ? JsonValues::Text(*value) : std::nullopt;
        if (value && !text) {
            Fail(fmt::format("\"{}\" is not a text", key));
        }
        return text.value_or("");
    }

    std::string TextOrEmpty(const char* key) {
        const Json* value = Need(key);
        if (value && value->is_null()) {
            return "";
        }
        return value ? Text(key) : "";
    }

    std::int32_t Int32(const char* key) { return Whole(key, &JsonValues::Int32); }
    std::int64_t Int64(const char* key) { return Whole(key, &JsonValues::Int64); }

    bool Flag(const char* key) {
        const Json* value = Need(key);
        if (value && !value->is_boolean()) {
            Fail(fmt::format("\"{}\" is not true or false", key));
            return false;
        }
        return value && value->get<bool>();
    }

    std::vector<std::int32_t> Int32List(const char* key) {
        return Take(key, &PlayerInfo::GetIntList).value_or(std::vector<std::int32_t>{});
    }

    std::vector<TableInfo> Tables(const char* key) {
        std::vector<TableInfo> tables;
        for (std::string& id : Take(key, &PlayerInfo::GetStringList).value_or(std::vector<std::string>{})) {
            tables.emplace_back(std::move(id));
        }
        return tables;
    }

    PlayerInfo::VideoCounts VideoCounts(const char* key) {
        return Take(key, &PlayerInfo::GetIntDictionaryFromList).value_or(PlayerInfo::VideoCounts{});
    }

    const std::string& Error() const { return error; }

private:
    const Json* Need(const char* key) {
        if (!error.empty()) {
            return nullptr;
        }
        const auto found = map.find(key);
        if (found == map.end()) {
            Fail(fmt::format("\"{}\" is missing", key));
            return nullptr;
        }
        return &*found;
    }

    template <class Number>
    Number Whole(const char* key, std::optional<Number> (*read)(const Json&)) {
        const Json* value = Need(key);
        const auto number = value ? read(*value) : std::nullopt;
        if (value && !number) {
            Fail(fmt::format("\"{}\" is not a whole number in range", key));
        }
        return number.value_or(0);
    }

    template <class T>
    std::optional<T> Take(const char* key, Result<T> (*read)(const Json&)) {
        const Json* value = Need(key);
        if (!value) {
            return std::nullopt;
        }
        Result<T> result = read(*value);
        if (!result) {
            Fail(fmt::format("\"{}\": {}", key, result.Error()));
            return std::nullopt;
        }
        return std::move(result).Value();
    }

    void Fail(std::string why) {
        if (error.empty()) {
            error = std::move(why);
        }
    }

    const Json& map;
    std::string error;
};

}  // namespace

Result<PlayerInfo> PlayerInfo::FromDictionary(const nlohmann::ordered_json& map) {
    LocalFormReader read(map);
    PlayerInfo player;
    player.userId = read.Text("I");
    player.avatarIndex = read.Int32("i");
    player.displayName = read.Text("D");
    player.email = read.Text("E");
    player.location = read.Text("L");
    player.platform = read.Text("P");
    player.smackTalkMessages = read.Int32List("S");
    player.selectedTable = read.Text("s");
    player.acquiredTables = read.Tables("A");
    player.socialAvatar = read.Text("F");
    player.usesSocialAvatar = read.Flag("f");
    player.isRegistered = read.Flag("r");
    player.socialAvatarExpiryDate = read.Int64("x");
    player.phoneNumber = read.Text("p");
    player.token = read.Text("t");
    // A record saved before the cosmetics existed ends here, and keeps their defaults.
    if (read.Has("Vi")) {
        player.vipAvatarIndex = read.Int32("Vi");
        player.vipSelectedTable = read.TextOrEmpty("Vs");
        player.vipDeckIndex = read.Int32("Vd");
        player.vipNameplate = read.Int32("Vn");
        player.vipFrame = read.Int32("Vf");
        player.decks = read.Int32List("d");
        player.avatars = read.Int32List("a");
        player.nameplates = read.Int32List("n");
        player.frames = read.Int32List("z");
        if (read.Has("aD")) {
            player.avatarAdWatched = read.VideoCounts("aD");
        }
    }
    if (!read.Error().empty()) {
        return Result<PlayerInfo>::Failure(read.Error());
    }
    return Result<PlayerInfo>::Success(std::move(player));
}

}  // namespace spades
