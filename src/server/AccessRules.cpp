/*
 * Decides who may read, write or delete a stored document, and whether a new version of a
 * leaderboard is an acceptable successor to the old one. Allows answers from the path, the kind of
 * access and the user id alone, while BoardWriteFault compares contents and returns the first
 * reason for refusal, or nothing when the write is acceptable. The Boards table links them: a
 * collection listed there is a board, and its number is the capacity to pass to BoardWriteFault.
 * The code keeps no state besides that constant table.
 */
#include "server/AccessRules.h"

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace server {

namespace {

constexpr std::size_t kBoardPlaces = 100;
constexpr std::size_t kLocationBoardPlaces = 10;
constexpr std::string_view kPlayers = "players";
constexpr std::string_view kUserIdKey = "I";
constexpr std::string_view kWinsKey = "W";

const std::map<std::string, std::size_t, std::less<>>& Boards() {
    // Built on the first call and kept for the life of the program, so iterators into it stay
    // valid between calls.
    static const std::map<std::string, std::size_t, std::less<>> boards = {
        {"daily_leaderboard", kBoardPlaces},
        {"weekly_leaderboard", kBoardPlaces},
        {"monthly_leaderboard", kBoardPlaces},
        {"location_0_leaderboard", kLocationBoardPlaces},
        {"location_1_leaderboard", kLocationBoardPlaces},
        {"location_2_leaderboard", kLocationBoardPlaces},
        {"location_3_leaderboard", kLocationBoardPlaces},
        {"location_4_leaderboard", kLocationBoardPlaces},
    };
    return boards;
}

// The collections whose documents are named by, and belong to, one account.
constexpr std::array<std::string_view, 2> kOwnCollections = {"users", "devices"};

enum class FieldKind { Text, Number };
struct EntryField {
    std::string_view key;
    FieldKind kind;
};
constexpr std::array<EntryField, 10> kEntryFields = {{{"I", FieldKind::Text},
                                                      {"i", FieldKind::Number},
                                                      {"D", FieldKind::Text},
                                                      {"L", FieldKind::Text},
                                                      {"P", FieldKind::Text},
                                                      {"F", FieldKind::Text},
                                                      {"x", FieldKind::Number},
                                                      {"Vn", FieldKind::Number},
                                                      {"Vf", FieldKind::Number},
                                                      {"W", FieldKind::Number}}};

// The size test and the loop work together: with exactly ten members and all ten distinct keys
// found, no extra key can be present. Keys are case-sensitive, so "I" and "i" are separate fields,
// and a number such as 3.0 does not count as an integer.
std::optional<std::string> EntryFault(const protocol::Json& entry) {
    if (!entry.is_object() || entry.size() != kEntryFields.size()) {
        return "an entry holds exactly the ten entry fields";
    }
    for (const auto& field : kEntryFields) {
        auto value = entry.find(field.key);
        bool fits = value != entry.end() &&
                    (field.kind == FieldKind::Text ? value->is_string() : value->is_number_integer());
        if (!fits) {
            return fmt::format("entry field {} is missing or of the wrong kind", field.key);
        }
    }
    return std::nullopt;
}

// Wins as a number, whether stored as a number or as its text.
long long WinsOf(const protocol::Json& entry) {
    auto wins = entry.find(kWinsKey);
    if (wins == entry.end()) {
        return 0;
    }
    if (wins->is_number_integer()) {
        return wins->get<long long>();
    }
    // Entries of other players are not put through EntryFault, so text can occur here. Parsing
    // stops at the first non-digit: "12abc" gives 12 and "abc" gives 0.
    if (wins->is_string()) {
        return std::atoll(wins->get<std::string>().c_str());
    }
    return 0;
}

// An entry without a text id belongs to nobody. It then counts among the others and has to be
// carried over unchanged.
bool IsOwn(const protocol::Json& entry, const std::string& userId) {
    auto id = entry.find(kUserIdKey);
    return id != entry.end() && id->is_string() && id->get<std::string>() == userId;
}

// Keeps the original order, which the comparison in BoardWriteFault depends on.
std::vector<protocol::Json> Others(const protocol::Json& players, const std::string& userId) {
    std::vector<protocol::Json> others;
    for (const auto& entry : players) {
        if (!IsOwn(entry, userId)) {
            others.push_back(entry);
        }
    }
    return others;
}

}  // namespace

std::optional<std::size_t> AccessRules::BoardCapacity(const std::string& collection) {
    auto board = Boards().find(collection);
    // No value means that the collection is not a board, which Allows uses as its test.
    return board == Boards().end() ? std::nullopt : std::optional(board->second);
}

bool AccessRules::Allows(const protocol::DocumentPath& path, Access access, const std::string& userId) {
    if (std::ranges::find(kOwnCollections, path.collection) != kOwnCollections.end()) {
        // The access kind plays no part: owners may read, write and delete their own document. The
        // empty id is ruled out first so that it can never match an empty document id.
        return !userId.empty() && path.id == userId;
    }
    if (BoardCapacity(path.collection)) {
        // Anyone may read a board, even without a user id; writing needs one, and deleting is
        // refused to everybody.
        switch (access) {
            case Access::Read:
                return true;
            case Access::Write:
                return !userId.empty();
            case Access::Delete:
                return false;
        }
    }
    return false;
}

std::optional<std::string> AccessRules::BoardWriteFault(const protocol::Json& before,
                                                        const protocol::Json& after,
                                                        const std::string& userId, std::size_t capacity) {
    // One member in total, and it is the players array, so nothing else can be stored beside it.
    if (!after.is_object() || after.size() != 1 || !after.contains(kPlayers) || !after[kPlayers].is_array()) {
        return "a board is {\"players\": [entries]}";
    }
    const auto& players = after[kPlayers];
    if (players.size() > capacity) {
        return fmt::format("a board holds at most {} entries", capacity);
    }
    int ownEntries = 0;
    for (std::size_t i = 0; i < players.size(); ++i) {
        // Ties are allowed: wins of 5, 5, 3 pass, while 5, 3, 4 fail at the third entry.
        if (i > 0 && WinsOf(players[i]) > WinsOf(players[i - 1])) {
            return "a board is sorted by wins, most first";
        }
        // Only the writer's own entry is checked field by field; the rest are compared with the
        // stored board below.
        if (IsOwn(players[i], userId)) {
            ++ownEntries;
            if (auto fault = EntryFault(players[i])) {
                return fault;
            }
        }
    }
    // Zero is refused as well as two, so players cannot use a write to take themselves off a
    // board.
    if (ownEntries != 1) {
        return "a write holds the player's own entry once";
    }
    // A missing or malformed old board counts as empty, so the first write can hold nothing but
    // the writer's own entry.
    protocol::Json oldPlayers = before.is_object() && before.contains(kPlayers) && before[kPlayers].is_array()
                                    ? before[kPlayers]
                                    : protocol::Json::array();
    auto othersBefore = Others(oldPlayers, userId);
    auto othersAfter = Others(players, userId);
    // The others after the write must be a leading run of the others before it. The size test has
    // to come first, since std::equal with three iterators would otherwise read past the end of
    // the shorter list.
    if (othersAfter.size() > othersBefore.size() ||
        !std::equal(othersAfter.begin(), othersAfter.end(), othersBefore.begin())) {
        return "other players' entries keep their order and content";
    }
    // With capacity 10 and ten others stored, the writer's entry plus the first nine makes 10 and
    // passes; the entry plus the first eight makes 9 and is refused, because there was still room
    // for one of those dropped.
    if (othersAfter.size() < othersBefore.size() && players.size() < capacity) {
        return "only what a full board pushes off its end may be dropped";
    }
    return std::nullopt;
}

}  // namespace server
