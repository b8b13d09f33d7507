/*
 * Turns the game data of one turn into a JSON object and back. ToMap writes every number but the
 * seed as decimal text. Read takes a number in either form through ReadNumber and bounds it
 * through ReadSmall, and it gives a message only when all six keys pass, so a caller never gets
 * one that is partly filled.
 */
#include "multiplayer/GameDataMessage.h"

#include <charconv>
#include <cstdint>

namespace spades {

namespace {

using nlohmann::ordered_json;

constexpr auto kMessageId = "I";
constexpr auto kSeed = "S";
constexpr auto kDealer = "L";
constexpr auto kTurn = "c";
constexpr auto kSeat = "i";
constexpr auto kMoves = "p";
// More moves than a turn can hold is no turn of this game.
constexpr std::size_t kMostMoves = 4;

// Numbers are read through their text form: some travel as text, and all have been through JSON.
std::optional<std::int64_t> ReadNumber(const ordered_json& map, const char* key) {
    const auto found = map.find(key);
    if (found == map.end()) {
        return std::nullopt;
    }
    if (found->is_number_integer()) {
        return found->get<std::int64_t>();
    }
    if (!found->is_string()) {
        return std::nullopt;
    }
    const auto& text = found->get_ref<const std::string&>();
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops without an error at the first character it can't use, so the check of the
    // end is what refuses "12x". Empty text, a leading space and a leading plus sign already fail
    // with an error.
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

std::optional<int> ReadSmall(const ordered_json& map, const char* key, std::int64_t low, std::int64_t high) {
    const auto number = ReadNumber(map, key);
    // The bounds are tested in 64 bits, before the cast: 4294967296 is refused here, where a bare
    // cast would make it 0.
    if (!number || *number < low || *number > high) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

}  // namespace

ordered_json GameDataMessage::ToMap() const {
    ordered_json map = ordered_json::object();
    map[kMessageId] = std::to_string(messageId);
    map[kSeed] = seed;
    map[kDealer] = std::to_string(dealer);
    map[kTurn] = std::to_string(turn);
    map[kSeat] = std::to_string(seat);
    map[kMoves] = moves;
    return map;
}

std::optional<GameDataMessage> GameDataMessage::Read(const ordered_json& map) {
    if (!map.is_object()) {
        return std::nullopt;
    }
    constexpr std::int64_t kSeats = 4;
    const auto messageId = ReadSmall(map, kMessageId, INT32_MIN, INT32_MAX);
    const auto seed = ReadSmall(map, kSeed, INT32_MIN, INT32_MAX);
    // Dealer and seat may be -1 to 3 and the turn -1 or more; the lower end must stay open to -1,
    // or a start message would be refused.
    const auto dealer = ReadSmall(map, kDealer, kStartTurn, kSeats - 1);
    const auto turn = ReadSmall(map, kTurn, kStartTurn, INT32_MAX);
    const auto seat = ReadSmall(map, kSeat, kStartTurn, kSeats - 1);
    const auto moves = map.find(kMoves);
    if (!messageId || !seed || !dealer || !turn || !seat || moves == map.end() || !moves->is_array() ||
        moves->size() > kMostMoves) {
        return std::nullopt;
    }
    GameDataMessage message{.messageId = *messageId,
                            .seed = static_cast<std::int32_t>(*seed),
                            .dealer = *dealer,
                            .turn = *turn,
                            .seat = *seat};
    for (const auto& move : *moves) {
        // One move that isn't text discards the whole message, not just that move.
        if (!move.is_string()) {
            return std::nullopt;
        }
        message.moves.push_back(move.get<std::string>());
    }
    return message;
}

}  // namespace spades
