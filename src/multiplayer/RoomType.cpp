/*
 * Packs the house rules into a fixed-length string of digits and unpacks them again. Each position
 * holds one rule, and both directions walk the same switch table, so they agree on where a switch
 * lives. The timer isn't part of the string, so the reader takes it from the rules its caller
 * passes in.
 */
#include "multiplayer/RoomType.h"

#include <algorithm>

namespace spades {

namespace {

constexpr int kTargetLow = 250;
constexpr int kTargetMiddle = 350;
constexpr int kTargetHigh = 500;

// The switches after the first two positions, in their order in the room type; the double-set choice
// (position 9) is a digit of its own.
constexpr struct {
    // An index into the string, which has to stay below kLength and clear of positions 0, 1 and 9,
    // which are handled apart.
    std::size_t position;
    bool HouseRules::*rule;
} kSwitches[] = {
    {2, &HouseRules::DiamondDueceHigh},
    {3, &HouseRules::TenForTwo},
    {4, &HouseRules::Bags},
    {5, &HouseRules::FirstHandOpen},
    {6, &HouseRules::Boston},
    {7, &HouseRules::SpadesLead},
    {8, &HouseRules::Blind},
    {10, &HouseRules::PowerClock},
    {11, &HouseRules::FirstHandBoard},
};
constexpr std::size_t kTarget = 0;
constexpr std::size_t kDifficulty = 1;
constexpr std::size_t kDoubleSet = 9;

// Gives one character only for 0 to 9, hence the clamp at its caller.
char Digit(int value) {
    return static_cast<char>('0' + value);
}

}  // namespace

std::string RoomType::Write(const HouseRules& rules) {
    std::string type(kLength, '0');
    // Any target other than 250 or 350 is written as '2', so 400 would read back as 500.
    type[kTarget] = rules.HouseTargetScore == kTargetLow      ? '0'
                    : rules.HouseTargetScore == kTargetMiddle ? '1'
                                                              : '2';
    type[kDifficulty] = rules.Difficulty == 0 ? '0' : '1';
    for (const auto& entry : kSwitches) {
        type[entry.position] = rules.*entry.rule ? '1' : '0';
    }
    type[kDoubleSet] = Digit(std::clamp(rules.DoubleSetIndex, 0, 9));
    return type;
}

std::optional<HouseRules> RoomType::Read(std::string_view roomType, const HouseRules& base) {
    const bool digits = std::ranges::all_of(roomType, [](char c) { return c >= '0' && c <= '9'; });
    // The length test also rejects an empty string, which passes the digit test.
    if (roomType.size() != kLength || !digits) {
        return std::nullopt;
    }
    HouseRules rules;
    rules.Timer = base.Timer;
    rules.HouseTargetScore = roomType[kTarget] == '0'   ? kTargetLow
                             : roomType[kTarget] == '1' ? kTargetMiddle
                                                        : kTargetHigh;
    rules.Difficulty = roomType[kDifficulty] == '0' ? 0 : 1;
    for (const auto& entry : kSwitches) {
        // Only '1' turns a switch on; any other digit reads as off.
        rules.*entry.rule = roomType[entry.position] == '1';
    }
    rules.DoubleSetIndex = roomType[kDoubleSet] - '0';
    return rules;
}

}  // namespace spades
