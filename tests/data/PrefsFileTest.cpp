/*
 * Checks the byte format of the prefs file, which is a length followed by shifted text, and the
 * text encoding below it that can carry unpaired surrogates. Round trips show that no character is
 * lost, one test pins the exact length bytes, and the last feeds in damaged files. Decoding
 * returns the text it could read together with a description of the damage, which is empty for a
 * good file.
 */
#include <gtest/gtest.h>

#include "data/PrefsFile.h"
#include "data/Wtf8.h"

namespace spades {
namespace {

// Every UTF-16 unit value once: each character of the basic plane that is not a surrogate, and pairs
// that between them hold every high and every low surrogate.
std::string EveryCodeUnit() {
    std::u16string units;
    // The counter is wider than 16 bits because a char16_t would wrap from 0xFFFF to 0 and the
    // loop would never end.
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        if (unit < 0xD800 || unit > 0xDFFF) {
            units.push_back(static_cast<char16_t>(unit));
        }
    }
    // There are 0x400 high and 0x400 low surrogates, so stepping through both together covers each
    // one once.
    for (char16_t i = 0; i < 0x400; ++i) {
        units.push_back(static_cast<char16_t>(0xD800 + i));
        units.push_back(static_cast<char16_t>(0xDC00 + i));
    }
    return Wtf8::Encode(units);
}

TEST(PrefsFileTest, EveryCodeUnitSurvivesTheShift) {
    const std::string text = EveryCodeUnit() + "🂡 emoji 😀 end";
    const PrefsFile::Contents back = PrefsFile::Decode(PrefsFile::Encode(text));
    EXPECT_EQ(back.damage, "");
    EXPECT_TRUE(back.text == text) << "the text came back changed";
}

TEST(PrefsFileTest, LoneSurrogatesSurviveAsTheirOwnUnits) {
    // The last two units form a real pair, while the 0xDBFF before them stands alone, so the
    // decoder must not join the wrong two.
    const std::u16string units = {0xD800, u'a', 0xDFFF, 0xDBFF, 0xDBFF, 0xDC00};
    const Wtf8::Decoded back = Wtf8::Decode(Wtf8::Encode(units));
    EXPECT_TRUE(back.clean);
    EXPECT_TRUE(back.units == units);
}

TEST(PrefsFileTest, TextSitsBehindItsByteLengthInSevenBitGroups) {
    EXPECT_EQ(PrefsFile::Encode(""), std::string(1, '\0'));
    const std::string bytes = PrefsFile::Encode(std::string(200, 'a'));
    ASSERT_GE(bytes.size(), 2u);
    // 'a' shifted lies above 0x800, so each character takes three bytes: 600 bytes in all.
    constexpr unsigned kBody = 600;
    // The low seven bits come first, with the top bit set to say that more follow: 600 is 4 * 128
    // + 88, so the bytes are 0x80 | 88 and then 4.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x80 | (kBody & 0x7F));
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), kBody >> 7);
    EXPECT_EQ(bytes.size(), 2u + kBody);
}

TEST(PrefsFileTest, DamagedBytesAreReportedAndReadAsFarAsTheyGo) {
    const std::string whole = PrefsFile::Encode("soundOn : 1 : 2 ; coins : 120 : 2");
    struct Case {
        std::string name;
        std::string bytes;
        std::string damage;
        std::string text;
    };
    // Cutting six bytes removes two characters of three bytes each, the final space and "2". Six
    // 0xFF bytes all announce a further length byte, so no length is ever completed.
    const Case cases[] = {
        {"whole", whole, "", "soundOn : 1 : 2 ; coins : 120 : 2"},
        {"empty", "", "empty", ""},
        {"cut short", whole.substr(0, whole.size() - 6), "cut short", "soundOn : 1 : 2 ; coins : 120 :"},
        {"bytes after the text", whole + "xyz", "follow", "soundOn : 1 : 2 ; coins : 120 : 2"},
        {"no length", std::string(6, '\xFF'), "length", ""},
    };
    for (const Case& c : cases) {
        const PrefsFile::Contents read = PrefsFile::Decode(c.bytes);
        EXPECT_EQ(read.damage.empty(), c.damage.empty()) << c.name << ": " << read.damage;
        // An empty expected damage is found in any string, so for the good file it is the check
        // above that does the work.
        EXPECT_NE(read.damage.find(c.damage), std::string::npos) << c.name << ": " << read.damage;
        EXPECT_EQ(read.text, c.text) << c.name;
    }
}

}  // namespace
}  // namespace spades
