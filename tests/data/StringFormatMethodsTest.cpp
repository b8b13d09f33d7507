#include <limits>

#include <gtest/gtest.h>

#include "data/StringFormatMethods.h"

namespace spades {
namespace {

TEST(StringFormatMethodsTest, CoinAmountsAreGroupedByThousands) {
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

}  // namespace
}  // namespace spades
