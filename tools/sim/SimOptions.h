#pragma once
// The command line of the simulator: a seed, the twelve rule digits, a hand order, a blind total and a
// number of hands.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/rules/HouseRules.h"

namespace spades::sim {

struct SimOptions {
    std::int32_t seed = 0;
    HouseRules rules;
    int handOrder = 0;
    int blind = 0;
    std::int64_t hands = 0;
    bool quiet = false;
};

inline constexpr std::string_view kUsage =
    "usage: spades-sim --seed N --rules DDDDDDDDDDDD --hand-order K --blind B --hands M [--quiet]";

// Reads the arguments after the program's name; none when any is missing, repeated or malformed.
std::optional<SimOptions> ReadSimOptions(std::span<const std::string_view> args);

// Reads the twelve digits of a room's rules into a rule set, leaving its timer as it was.
std::optional<HouseRules> ReadRuleDigits(std::string_view digits, HouseRules rules);

}  // namespace spades::sim
