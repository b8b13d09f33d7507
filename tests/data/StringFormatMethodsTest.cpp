/*
 * Compares each text helper with a table of inputs and expected outputs, and prints the input
 * beside a mismatch.
 */
#include <limits>

#include <gtest/gtest.h>

#include "data/StringFormatMethods.h"

namespace spades {
namespace {

TEST(StringFormatMethodsTest, CoinAmountsAreGroupedByThousands) {
    // An amount below zero shows as "0", so this text can't express a debt. The last case has 19
    // digits and fails if the number passes through a narrower type.
    const std::pair<std::int64_t, const char*> cases[] = {
        {-5, "0"},
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {1005, "1,005"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(StringFormatMethods::CommaFormatted(number), text) << number;
    }
}

TEST(StringFormatMethodsTest, ClockTextsShowHoursOnlyFromAnHourOn) {
    // 3661 is 3600 + 60 + 1, one of each unit. Hours are not folded into days and may take three
    // digits.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "00:00"},
        {59, "00:59"},
        {61, "01:01"},
        {3599, "59:59"},
        {3600, "01:00:00"},
        {3661, "01:01:01"},
        {100 * 3600, "100:00:00"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(StringFormatMethods::GetFormattedStringOfGivenSeconds(seconds), text) << seconds;
    }
}

// What goes into a link's query: letters, digits and - _ . ~ as they are, every other byte as %XX.
TEST(StringFormatMethodsTest, PercentEncodingKeepsOnlyTheUnreservedCharacters) {
    // The accented letter is two bytes in UTF-8, C3 and AD, and each gets its own escape.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"Az09-_.~", "Az09-_.~"},
        {"Join my game: 123456", "Join%20my%20game%3A%20123456"},
        {"a&b=c/d?e#f+g", "a%26b%3Dc%2Fd%3Fe%23f%2Bg"},
        {"Mesa de Mart\xc3\xadn", "Mesa%20de%20Mart%C3%ADn"},
    };
    for (const auto& [text, encoded] : cases) {
        EXPECT_EQ(StringFormatMethods::PercentEncoded(text), encoded) << text;
    }
}

}  // namespace
}  // namespace spades
