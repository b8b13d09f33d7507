/*
 * Converts the player record to its saved map and reads lists back out of JSON. ToDictionary
 * writes the video counts through GetListFromDictionary, as "avatar-count" texts that
 * GetIntDictionaryFromList can take apart again. The list readers go through JsonValues, so
 * numbers and texts are interchangeable, and one bad element fails the whole list.
 */
#include "data/PlayerInfo.h"

#include <fmt/format.h>

#include "data/JsonValues.h"
#include "data/PrefValues.h"

namespace spades {

nlohmann::ordered_json PlayerInfo::ToDictionary() const {
    // Made an array explicitly, since a default value is null and a player without tables would be
    // saved as null instead of [].
    nlohmann::ordered_json tableIds = nlohmann::ordered_json::array();
    for (const TableInfo& table : acquiredTables.value_or(std::vector<TableInfo>{})) {
        tableIds.push_back(table.ToString());
    }
    const auto list = [](const std::vector<std::int32_t>& numbers) {
        return nlohmann::ordered_json(numbers);
    };
    // Keys differ by case alone in places: "I" is the user id and "i" the avatar, "S" the phrases
    // and "s" the table. Unset phrases and tables are saved as empty lists, so the map doesn't
    // tell unset from empty, but an unset VIP table is saved as null. Each entry must stay a pair
    // that begins with a text, or the braces would build an array instead of a map.
    return {
        {"I", userId},
        {"i", avatarIndex},
        {"D", displayName},
        {"E", email},
        {"L", location},
        {"P", platform},
        {"S", list(smackTalkMessages.value_or(std::vector<std::int32_t>{}))},
        {"s", selectedTable},
        {"A", tableIds},
        {"F", socialAvatar},
        {"f", usesSocialAvatar},
        {"r", isRegistered},
        {"x", socialAvatarExpiryDate},
        {"p", phoneNumber},
        {"t", token},
        {"Vi", vipAvatarIndex},
        {"Vs", vipSelectedTable ? nlohmann::ordered_json(*vipSelectedTable) : nlohmann::ordered_json()},
        {"Vd", vipDeckIndex},
        {"Vn", vipNameplate},
        {"Vf", vipFrame},
        {"d", list(decks)},
        {"a", list(avatars)},
        {"aD", GetListFromDictionary(avatarAdWatched)},
        {"n", list(nameplates)},
        {"z", list(frames)},
    };
}

// Avatar 3 with 5 videos becomes "3-5".
std::vector<std::string> PlayerInfo::GetListFromDictionary(const VideoCounts& counts) {
    std::vector<std::string> texts;
    texts.reserve(counts.size());
    for (const auto& [avatar, videos] : counts) {
        texts.push_back(fmt::format("{}-{}", avatar, videos));
    }
    return texts;
}

Result<PlayerInfo::VideoCounts> PlayerInfo::GetIntDictionaryFromList(const nlohmann::ordered_json& list) {
    using Answer = Result<VideoCounts>;
    if (!list.is_array()) {
        return Answer::Failure("a list of video counts was expected");
    }
    VideoCounts counts;
    for (const auto& element : list) {
        const std::string text = JsonValues::Text(element).value_or("");
        const std::string_view parts(text);
        // Splits at the first dash and ends the count at a second one, so "3-5-9" reads as avatar
        // 3 with 5 videos. Without a dash, as in "7", the count stays unset and the list is
        // refused.
        const std::size_t dash = parts.find('-');
        const auto avatar = PrefValues::ParseInt(parts.substr(0, dash));
        std::optional<std::int32_t> videos;
        if (dash != std::string_view::npos) {
            const std::string_view rest = parts.substr(dash + 1);
            videos = PrefValues::ParseInt(rest.substr(0, rest.find('-')));
        }
        if (!avatar || !videos) {
            return Answer::Failure(fmt::format("{} is not an avatar and a count", element.dump()));
        }
        // With "3-5" and "3-6" in one list neither count is preferred; the read fails.
        if (!counts.emplace(*avatar, *videos).second) {
            return Answer::Failure(fmt::format("avatar {} has two video counts", *avatar));
        }
    }
    return Answer::Success(std::move(counts));
}

Result<std::vector<std::int32_t>> PlayerInfo::GetIntList(const nlohmann::ordered_json& list) {
    return JsonValues::Int32List(list);
}

Result<std::vector<std::string>> PlayerInfo::GetStringList(const nlohmann::ordered_json& list) {
    using Answer = Result<std::vector<std::string>>;
    if (!list.is_array()) {
        return Answer::Failure("a list was expected");
    }
    std::vector<std::string> texts;
    for (const auto& element : list) {
        // A number or flag is taken as its text, 12 as "12"; a null, list or map fails.
        auto text = JsonValues::Text(element);
        if (!text) {
            return Answer::Failure(fmt::format("{} is not a text", element.dump()));
        }
        texts.push_back(std::move(*text));
    }
    return Answer::Success(std::move(texts));
}

}  // namespace spades
