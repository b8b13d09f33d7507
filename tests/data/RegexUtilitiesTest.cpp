/*
 * Checks the e-mail address test against a table of accepted and refused addresses, then against
 * very long texts under a time limit. The table fixes which characters and lengths each part of an
 * address may have, including non-ASCII text and malformed UTF-8. The long texts guard the running
 * time, so a new implementation has to satisfy both tests.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "data/RegexUtilities.h"

namespace spades {
namespace {

// The address is a C string of UTF-8 bytes, some of them malformed on purpose, so it can't contain
// a zero byte.
struct Case {
    const char* address;
    bool valid;
};

// Each case stands for one branch of the address pattern.
const Case kCases[] = {
    {"ann@example.com", true},
    {"ANN@EXAMPLE.COM", true},
    {"a@b.co", true},
    {"a.b-c_d+e@mail.example.org", true},
    {"a!#$%&'*+/=?^`{}|~z@x.io", true},
    {"0@0.00", true},
    {"a@b_c.de", true},
    {"a@b--c.de", true},
    {"a@b-.de", true},
    {"a@x.abcdefghijklmnopqrstuvwx", true},
    {"a@x.a-b", true},
    {"\"quoted name\"@example.com", true},
    {"\"a@b\"@example.com", true},
    {"\"say \"hi\"\"@example.com", true},
    {"a@[127.0.0.1]", true},
    {"a@[999.1.22.333]", true},
    {"", false},
    {"plain", false},
    {"a@", false},
    {"@example.com", false},
    {"a..b@example.com", false},
    {".a@example.com", false},
    {"a.@example.com", false},
    {"_a@example.com", false},
    {"a_@example.com", false},
    {"a b@example.com", false},
    {"a(b)@example.com", false},
    {"a@b@example.com", false},
    {"a@localhost", false},
    {"a@example.c", false},
    {"a@x.abcdefghijklmnopqrstuvwxy", false},
    {"a@x.-ab", false},
    {"a@x.ab-", false},
    {"a@x.a_b", false},
    {"a@-x.com", false},
    {"a@_x.com", false},
    {"a@x..com", false},
    {"a@.x.com", false},
    {"a@x.com.", false},
    {"\"\"@example.com", false},
    {"\"a\\\"@example.com", false},
    {"\"a\nb\"@example.com", false},
    {"\"open@example.com", false},
    {"a@[127.0.0]", false},
    {"a@[127.0.0.1.2]", false},
    {"a@[1234.0.0.1]", false},
    {"a@[127.0.0.1", false},
    {"a@[a.0.0.1]", false},
    {"a@[127.0.0.1]x", false},
    {" ann@example.com", false},
    {"ann@example.com ", false},
    {"ann@example.com\n", false},
    {"josé@example.com", false},
    {"joséa@example.com", true},
    {"e\u0301a@example.com", true},
    {"a\u203Fb@example.com", true},
    {"a\U0001D400b@example.com", false},  // beyond UTF-16's units: two surrogate halves
    {"a\u0903b@example.com", false},      // a spacing mark is no word character
    {"a١٢٣z@example.com", true},
    {"١٢٣@example.com", false},
    {"a½b@example.com", false},
    {"a\u00A0b@example.com", false},
    {"user@exämple.com", true},
    {"user@äxample.com", false},
    {"user@example.cöm", false},
    {"a@[١٢٣.0.0.1]", true},
    {"a@[١٢٣٤.0.0.1]", false},
    {"a@[½.0.0.1]", false},
    {"\"josé\"@example.com", true},
    {"\"a\xFF"
     "b\"@example.com",
     false},
    {"\"\xC0\xAF\"@example.com", false},
    {"\"\xED\xA0\x80\"@example.com", false},
    {"\"\xE2\x82\"@example.com", false},
};

TEST(RegexUtilitiesTest, AcceptsExactlyWhatTheAddressPatternAccepts) {
    // Some limits the table fixes: the last label of a domain has 2 to 24 characters, so a to x
    // passes and a to y fails. Bracketed numbers have one to three digits but no upper value, so
    // 999 passes and 1234 fails. Unquoted names may hold letters such as é inside but not at the
    // end, so "joséa" passes and "josé" fails.
    for (const Case& c : kCases) {
        EXPECT_EQ(RegexUtilities::IsValidEmail(c.address), c.valid) << "\"" << c.address << "\"";
    }
}

// Pieces of a text, each a character written so many times.
std::string Repeated(std::initializer_list<std::pair<char, std::size_t>> pieces) {
    // Each pair appends its character count times, so {'a', 3} followed by {'!', 1} gives "aaa!".
    std::string text;
    for (const auto& [c, count] : pieces) {
        text.append(count, c);
    }
    return text;
}

// Inputs on which a backtracking matcher of the pattern takes exponential time.
TEST(RegexUtilitiesTest, HostileTextsAreCheckedInTimeLinearInTheirLength) {
    constexpr std::size_t kLong = 200000;
    const std::vector<std::string> texts = {
        Repeated({{'a', kLong}, {'!', 1}}),
        Repeated({{'a', 1}, {'@', 1}, {'a', kLong}, {'.', 1}, {'-', kLong}}),
        Repeated({{'"', kLong}, {'@', 1}}),
        Repeated({{'a', 1}, {'@', 1}, {'a', kLong}, {'-', kLong}, {'_', 1}, {'.', 1}}),
    };
    // The texts are built before the clock starts, so only the checks are timed.
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& text : texts) {
        // Every text has to be refused, and its fault is not visible early: the first, for
        // instance, is 200,000 letters and a "!" with no @ anywhere.
        EXPECT_FALSE(RegexUtilities::IsValidEmail(text));
    }
    // The one second covers all four texts together and is measured in real time, so a heavily
    // loaded machine uses up part of it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

}  // namespace
}  // namespace spades
