/*
 * Walks the arguments as names with their values and range-checks each value as it is read. The
 * first fault gives none for the whole line, so a caller never gets half-read options. What isn't
 * named keeps the default of its field.
 */
#include "soak/SoakOptions.h"

#include <limits>
#include <set>

#include "options/ReadNumber.h"

namespace spades::soak {

using tools::ReadNumber;

namespace {

constexpr int kMostGames = 1'000'000;
constexpr int kLeastTarget = 50;
constexpr int kMostTarget = 1000;

}  // namespace

std::optional<SoakOptions> ReadSoakOptions(std::span<const std::string_view> args) {
    SoakOptions options;
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view name = args[i];
        if (!seen.insert(name).second) {
            return std::nullopt;
        }
        // Takes no value, and the loop goes on, so a fault after it still yields none.
        if (name == "--help") {
            options.help = true;
            continue;
        }
        if (i + 1 == args.size()) {
            return std::nullopt;
        }
        const std::string_view value = args[++i];
        bool read = false;
        if (name == "--seed") {
            const auto seed = ReadNumber<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max());
            read = seed.has_value();
            options.seed = seed.value_or(0);
        } else if (name == "--games") {
            const auto games = ReadNumber(value, 1, kMostGames);
            read = games.has_value();
            options.games = games.value_or(0);
        } else if (name == "--target") {
            const auto target = ReadNumber(value, kLeastTarget, kMostTarget);
            read = target.has_value();
            options.target = target.value_or(0);
        } else if (name == "--port") {
            // 0 is out of range here, so port 0 in the result can only mean that none was given.
            const auto port = ReadNumber<std::uint16_t>(value, 1, std::numeric_limits<std::uint16_t>::max());
            read = port.has_value();
            options.port = port.value_or(0);
        }
        // An unknown name ends here too, since no branch has set read.
        if (!read) {
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace spades::soak
