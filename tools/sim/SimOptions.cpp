/*
 * Parses the command line all or nothing. ReadSimOptions first gathers each flag's value as raw
 * text, in whatever order the flags come, then converts the five values; a failure at either stage
 * gives an empty result that does not tell which argument was wrong. ReadRuleDigits decodes the
 * rule string by position and works on its own copy of the rules.
 */
#include "sim/SimOptions.h"

#include <limits>
#include <map>

#include "options/ReadNumber.h"

namespace spades::sim {

using tools::ReadNumber;

namespace {

constexpr std::size_t kRuleDigits = 12;
constexpr int kMostBlindBooks = 13;

int TargetOf(char digit) {
    switch (digit) {
        case '0':
            return 250;
        case '1':
            return 350;
        // Every digit from 2 to 9 lands here, so a high digit is accepted and not refused.
        default:
            return 500;
    }
}

}  // namespace

std::optional<HouseRules> ReadRuleDigits(std::string_view digits, HouseRules rules) {
    if (digits.size() != kRuleDigits) {
        return std::nullopt;
    }
    // Checking all the characters first guarantees that the subtraction below yields 0 to 9.
    for (char digit : digits) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
    }
    // Only a double-set choice the rule book knows is accepted: half, full or off.
    const int doubleSet = digits[9] - '0';
    if (doubleSet > HouseRules::kDoubleSetOff) {
        return std::nullopt;
    }
    // Only '1' turns one of these rules on, so '2' reads as off. Difficulty differs: there, any
    // digit but '0' gives 1.
    const auto on = [&](std::size_t position) { return digits[position] == '1'; };
    rules.HouseTargetScore = TargetOf(digits[0]);
    rules.Difficulty = digits[1] == '0' ? 0 : 1;
    rules.DiamondDueceHigh = on(2);
    rules.TenForTwo = on(3);
    rules.Bags = on(4);
    rules.FirstHandOpen = on(5);
    rules.Boston = on(6);
    rules.SpadesLead = on(7);
    rules.Blind = on(8);
    rules.DoubleSetIndex = doubleSet;
    rules.PowerClock = on(10);
    rules.FirstHandBoard = on(11);
    return rules;
}

std::optional<SimOptions> ReadSimOptions(std::span<const std::string_view> args) {
    std::map<std::string_view, std::string_view> values;
    bool quiet = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view flag = args[i];
        if (flag == "--quiet") {
            if (quiet) {
                return std::nullopt;
            }
            quiet = true;
            continue;
        }
        const bool known = flag == "--seed" || flag == "--rules" || flag == "--hand-order" ||
                           flag == "--blind" || flag == "--hands";
        // The word after a flag is taken as its value whatever it looks like: in "--seed --quiet"
        // the second word becomes the seed's text and does not set quiet.
        if (!known || i + 1 == args.size() || values.contains(flag)) {
            return std::nullopt;
        }
        values[flag] = args[++i];
    }
    // Unknown and repeated flags were refused above, so five entries mean that each flag is
    // present and the lookups below never insert an empty one.
    if (values.size() != 5) {
        return std::nullopt;
    }

    SimOptions options;
    options.quiet = quiet;
    const auto seed = ReadNumber<std::int32_t>(values["--seed"], std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max());
    const auto rules = ReadRuleDigits(values["--rules"], options.rules);
    const auto handOrder = ReadNumber<int>(values["--hand-order"], std::numeric_limits<int>::min(),
                                           std::numeric_limits<int>::max());
    const auto blind = ReadNumber<int>(values["--blind"], 0, kMostBlindBooks);
    // Zero hands is refused, so an accepted command line plays at least one.
    const auto hands =
        ReadNumber<std::int64_t>(values["--hands"], 1, std::numeric_limits<std::int64_t>::max());
    if (!seed || !rules || !handOrder || !blind || !hands) {
        return std::nullopt;
    }
    options.seed = *seed;
    options.rules = *rules;
    options.handOrder = *handOrder;
    options.blind = *blind;
    options.hands = *hands;
    return options;
}

}  // namespace spades::sim
