// The short profile that devices show each other, and what a device makes of one it receives.

#include <gtest/gtest.h>

#include "multiplayer/PeerProfile.h"

namespace spades {
namespace {

using Json = nlohmann::ordered_json;

// Checks the conversion between a player's record and the map of short keys that devices exchange.
// A record is written, turned into text, parsed and read back, and then single keys of a default
// map are changed or removed. Reading has two ways to deal with a bad value: it blanks or defaults
// that field and still returns a profile, or it returns nothing. The last test covers the roster
// entry, which adds seat data and the master's mark.
TEST(PeerProfileTest, AFreshRecordTravelsInItsShortFormAndComesBackTheSame) {
    const PlayerInfo fresh;
    const Json map = PeerProfile::ToShortDictionary(fresh);
    // Comparing the text pins the order of the keys as well as their values, because ordered_json
    // keeps the order of insertion. Note the mixed types: "f" is the text "0", "V" is a boolean,
    // and "Vs" is null when no VIP table is chosen.
    EXPECT_EQ(
        map.dump(),
        R"({"N":"Guest","A":0,"F":"","f":"0","L":"","P":"","S":"","Vs":null,"Vn":0,"Vf":0,"Vd":0,"V":false})");

    PlayerInfo dressed;
    dressed.displayName = "Ann";
    dressed.avatarIndex = 12;
    dressed.socialAvatar = "https://cards.example.org/social/7/picture?type=large";
    dressed.usesSocialAvatar = true;
    dressed.location = "Lisbon";
    dressed.platform = "Android";
    dressed.selectedTable = "room3_Gameplay_Table";
    dressed.vipSelectedTable = "vip1_Gameplay_Table";
    dressed.vipNameplate = 3;
    dressed.vipFrame = 4;
    dressed.vipDeckIndex = 5;
    dressed.isVip = true;
    // Filled in so that the comparison below would show it if it were ever written into the map.
    dressed.email = "ann@example.com";
    // Through JSON text and back, as the relay carries it.
    const auto read =
        PeerProfile::FromShortDictionary(Json::parse(PeerProfile::ToShortDictionary(dressed).dump()));
    ASSERT_TRUE(read);
    PlayerInfo expected = dressed;
    expected.email.clear();  // only the profile travels
    EXPECT_EQ(*read, expected);
}

TEST(PeerProfileTest, ReadingKeepsWhatMayBeShownAndRefusesWhatIsNoProfile) {
    const Json base = PeerProfile::ToShortDictionary(PlayerInfo{});
    // Each call starts from a fresh copy of the base, so one case's change can't leak into the
    // next.
    const auto with = [&](const char* key, Json value) {
        Json map = base;
        map[key] = std::move(value);
        return map;
    };
    const auto without = [&](std::initializer_list<const char*> keys) {
        Json map = base;
        for (const char* key : keys) {
            map.erase(key);
        }
        return map;
    };

    // These five keys may be missing together without the profile being refused; the fields
    // checked here read as empty, zero and false.
    const auto bare = PeerProfile::FromShortDictionary(without({"Vs", "Vn", "Vf", "Vd", "V"}));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->vipSelectedTable, "");
    EXPECT_EQ(bare->vipNameplate, 0);
    EXPECT_FALSE(bare->isVip);

    // Text that doesn't switch the flag on reads as false, even "true", and doesn't cost the
    // sender the profile.
    for (const char* flag : {"0", "true", "", "yes"}) {
        EXPECT_FALSE(PeerProfile::FromShortDictionary(with("f", flag))->usesSocialAvatar) << flag;
    }
    EXPECT_EQ(PeerProfile::FromShortDictionary(with("A", "7"))->avatarIndex, 7)
        << "numbers read through their text";

    // The base leaves both picture and table empty, so each row expects a value only in the field
    // it sets. A rejected picture or table blanks that field alone, and the read still succeeds.
    const struct {
        const char* name;
        Json map;
        std::string picture;
        std::string table;
    } shown[] = {
        {"a picture not on the web", with("F", "file:///etc/passwd"), "", ""},
        {"a picture on the web", with("F", "http://example.org/a.png"), "http://example.org/a.png", ""},
        {"a table id that is no id", with("S", "../../Images/x"), "", ""},
        {"a plain table id", with("S", "room2_Gameplay_Table"), "", "room2_Gameplay_Table"},
    };
    for (const auto& c : shown) {
        const auto read = PeerProfile::FromShortDictionary(c.map);
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(read->socialAvatar, c.picture) << c.name;
        EXPECT_EQ(read->selectedTable, c.table) << c.name;
    }
    // The id has the same form as the plain one accepted above, but the optional check passed as
    // second argument knows only "room1", so the table is dropped.
    const auto unknown = PeerProfile::FromShortDictionary(
        with("S", "room9_Gameplay_Table"), [](const std::string& id) { return id == "room1"; });
    EXPECT_EQ(unknown->selectedTable, "") << "a table the catalogue doesn't know";

    // These values refuse the whole profile. The text "7" was a good avatar above but "seven"
    // isn't, and 1 << 40 is 1099511627776, far past the 2147483647 that a 32-bit int can hold. The
    // VIP flag must be a real boolean, unlike "f", which travels as text.
    const struct {
        const char* name;
        Json map;
    } refused[] = {
        {"no name", without({"N"})},
        {"a name that is no text", with("N", 5)},
        {"an avatar that is no number", with("A", "seven")},
        {"an avatar beyond any number", with("A", 1LL << 40)},
        {"a VIP flag that is no boolean", with("V", "1")},
        {"a frame that is no number", with("Vf", Json::array())},
        {"no map at all", Json::array({1, 2})},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(PeerProfile::FromShortDictionary(c.map)) << c.name;
    }
}

TEST(PeerProfileTest, OnlyTheMastersRosterEntryCarriesTheMark) {
    const OnlinePlayerData seat{.localIndex = 2, .userId = "u7", .isBot = false};
    // Asking with a default makes a missing mark compare as "" and fail the check instead of
    // throwing. For the other seats the key is absent, not set to "0".
    EXPECT_EQ(PeerProfile::RosterEntry(seat, true).value("M", ""), "1");
    EXPECT_FALSE(PeerProfile::RosterEntry(seat, false).contains("M"));
    EXPECT_EQ(PeerProfile::RosterEntry(seat, false)["I"], "u7");
    EXPECT_EQ(PeerProfile::RosterEntry(seat, false)["B"], false);
}

}  // namespace
}  // namespace spades
