#include <gtest/gtest.h>

#include "data/CodePoints.h"

namespace spades {
namespace {

struct DecodeCase {
    const char* text;
    std::optional<std::u32string> decoded;
};

// The shortest and longest code point of each length, and each way a sequence can be malformed.
const DecodeCase kDecodeCases[] = {
    {"", U""},
    {"a\x7F", U"a\x7F"},
    {"\xC2\x80\xDF\xBF", U"\u0080\u07FF"},
    {"\xE0\xA0\x80\xEF\xBF\xBF", U"\u0800\uFFFF"},
    {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", U"\U00010000\U0010FFFF"},
    {"\x80", std::nullopt},
    {"\xC1\xBF", std::nullopt},
    {"\xE0\x9F\xBF", std::nullopt},
    {"\xF0\x8F\xBF\xBF", std::nullopt},
    {"\xED\xA0\x80", std::nullopt},
    {"\xED\xBF\xBF", std::nullopt},
    {"\xF4\x90\x80\x80", std::nullopt},
    {"\xF8\x88\x80\x80\x80", std::nullopt},
    {"\xE2\x82", std::nullopt},
    {"\xE2\x82z", std::nullopt},
};

TEST(CodePointsTest, DecodesWellFormedUtf8AndRefusesTheRest) {
    for (const DecodeCase& c : kDecodeCases) {
        EXPECT_EQ(CodePoints::Decode(c.text), c.decoded) << "\"" << c.text << "\"";
    }
}

}  // namespace
}  // namespace spades
