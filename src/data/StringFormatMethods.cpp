/*
 * Pure text helpers that keep no state: two lay out numbers for display, and the third escapes
 * text byte by byte.
 */
#include "data/StringFormatMethods.h"

#include <fmt/format.h>

namespace spades {

namespace {
constexpr std::size_t kGroupDigits = 3;
constexpr std::int32_t kSecondsPerMinute = 60;
constexpr std::int32_t kMinutesPerHour = 60;
constexpr std::int32_t kSecondsPerHour = kSecondsPerMinute * kMinutesPerHour;
}  // namespace

// Counts the digits still to come, so the first group may be short: 1234567 has seven digits, and
// commas go in before the second and fifth, giving "1,234,567".
std::string StringFormatMethods::CommaFormatted(std::int64_t number) {
    if (number <= 0) {
        return "0";
    }
    const std::string digits = std::to_string(number);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % kGroupDigits == 0) {
            text.push_back(',');
        }
        text.push_back(digits[i]);
    }
    return text;
}

// Minutes wrap at the hour because hours get a field of their own: 3725 gives 1 hour, 62 % 60 = 2
// minutes and 5 seconds, "01:02:05", while 3599 stays "59:59".
std::string StringFormatMethods::GetFormattedStringOfGivenSeconds(std::int32_t seconds) {
    const std::int32_t minutes = (seconds / kSecondsPerMinute) % kMinutesPerHour;
    const std::int32_t rest = seconds % kSecondsPerMinute;
    if (seconds >= kSecondsPerHour) {
        return fmt::format("{:02}:{:02}:{:02}", seconds / kSecondsPerHour, minutes, rest);
    }
    return fmt::format("{:02}:{:02}", minutes, rest);
}

std::string StringFormatMethods::PercentEncoded(const std::string& text) {
    std::string out;
    for (const char c : text) {
        // The cast keeps a byte above 0x7F from formatting as a negative number; a two-byte UTF-8
        // character becomes two %XX groups.
        const auto u = static_cast<unsigned char>(c);
        // ASCII alone passes unchanged, whatever the process's locale takes for a letter.
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += c;
        } else {
            out += fmt::format("%{:02X}", u);
        }
    }
    return out;
}

}  // namespace spades
