/*
 * Checks how a player record turns into its short-keyed JSON form and back. Most tests start from
 * one fully filled record, convert it, change or remove a few keys and read the result, so a
 * failure can be traced to that change. Reading yields either a whole record or an error text,
 * never a half-filled record. The last two tests cover the helper conversions for video counts and
 * table lists.
 */
#include <gtest/gtest.h>

#include "data/PlayerInfo.h"

namespace spades {
namespace {

using Json = nlohmann::ordered_json;

// Gives each of the 25 keys of the local form a value other than its default, so that a field
// forgotten in either direction breaks the round trip. A new field should be filled here as well.
PlayerInfo FullRecord() {
    PlayerInfo player;
    player.userId = "u1";
    player.avatarIndex = 3;
    player.displayName = "Ann 😀";
    player.email = "ann@example.com";
    player.location = "Oslo";
    player.platform = "Android";
    player.smackTalkMessages = std::vector<std::int32_t>{2, 9};
    player.selectedTable = "t2";
    player.acquiredTables = std::vector<TableInfo>{TableInfo("t1"), TableInfo("t2"), TableInfo("t1")};
    player.usesSocialAvatar = true;
    player.socialAvatar = "https://example.com/a.png";
    player.isRegistered = true;
    // This number does not fit in 32 bits, so the round trip also shows that the field keeps its
    // full width.
    player.socialAvatarExpiryDate = 1767225600000;
    player.phoneNumber = "+47 1234";
    player.token = "tok";
    player.vipAvatarIndex = 4;
    player.vipSelectedTable = "vip1";
    player.vipDeckIndex = -1;
    player.vipNameplate = 2;
    player.vipFrame = -1;
    player.decks = {1, 2};
    player.avatars = {5};
    // A JSON object can't have numbers as keys, so these pairs travel as a list of texts such as
    // "3-2".
    player.avatarAdWatched = {{3, 2}, {7, 1}};
    player.nameplates = {0};
    player.frames = {1, 1};
    return player;
}

TEST(PlayerInfoTest, ARecordReadsBackFromItsLocalForm) {
    const PlayerInfo full = FullRecord();
    const auto back = PlayerInfo::FromDictionary(full.ToDictionary());
    ASSERT_TRUE(back) << back.Error();
    EXPECT_EQ(back.Value(), full);
    EXPECT_EQ(back->acquiredTables->size(), 3u) << "a table owned twice stays twice";
}

TEST(PlayerInfoTest, ADefaultRecordReadsBackWithItsUnsetValuesAsEmpty) {
    const Json form = PlayerInfo().ToDictionary();
    EXPECT_EQ(form.dump(),
              R"({"I":"","i":0,"D":"Guest","E":"","L":"","P":"","S":[],"s":"","A":[],"F":"","f":false,)"
              R"("r":false,"x":0,"p":"","t":"","Vi":0,"Vs":null,"Vd":0,"Vn":0,"Vf":0,"d":[],"a":[],"aD":[],)"
              R"("n":[],"z":[]})");
    // A default record does not come back equal to itself. The two unset lists are written as []
    // and return as present but empty, and the unset table is written as null and returns as an
    // empty text.
    PlayerInfo expected;
    expected.smackTalkMessages.emplace();
    expected.acquiredTables.emplace();
    expected.vipSelectedTable = "";
    const auto back = PlayerInfo::FromDictionary(form);
    ASSERT_TRUE(back) << back.Error();
    EXPECT_EQ(back.Value(), expected);
}

TEST(PlayerInfoTest, AnOlderFormKeepsTheDefaultsOfWhatItLacks) {
    Json withoutCosmetics = FullRecord().ToDictionary();
    // These ten keys may be absent together, as in a form written without them. That does not make
    // each one optional: a form lacking just "Vf" or "z" is refused further down.
    for (const char* key : {"Vi", "Vs", "Vd", "Vn", "Vf", "d", "a", "aD", "n", "z"}) {
        withoutCosmetics.erase(key);
    }
    const auto older = PlayerInfo::FromDictionary(withoutCosmetics);
    ASSERT_TRUE(older) << older.Error();
    EXPECT_EQ(older->displayName, "Ann 😀");
    EXPECT_EQ(older->vipDeckIndex, 0);
    EXPECT_EQ(older->vipSelectedTable, std::nullopt);
    EXPECT_TRUE(older->decks.empty());
    EXPECT_TRUE(older->avatarAdWatched.empty());

    Json withoutVideos = FullRecord().ToDictionary();
    // The video counts may also be missing alone, and the other cosmetic values must still be
    // read.
    withoutVideos.erase("aD");
    const auto noVideos = PlayerInfo::FromDictionary(withoutVideos);
    ASSERT_TRUE(noVideos) << noVideos.Error();
    EXPECT_TRUE(noVideos->avatarAdWatched.empty());
    EXPECT_EQ(noVideos->vipSelectedTable, "vip1");
}

TEST(PlayerInfoTest, NumbersAndTextsAreTakenInEitherForm) {
    Json form = FullRecord().ToDictionary();
    // Numbers are accepted as digits in a text, including negative ones and those inside a list,
    // and a number is accepted where a text is expected.
    form["i"] = "12";
    form["x"] = "1767225600001";
    form["S"] = Json::array({"4", 5});
    form["Vd"] = "-1";
    form["I"] = 77;
    const auto read = PlayerInfo::FromDictionary(form);
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read->avatarIndex, 12);
    EXPECT_EQ(read->socialAvatarExpiryDate, 1767225600001);
    EXPECT_EQ(read->smackTalkMessages, (std::vector<std::int32_t>{4, 5}));
    EXPECT_EQ(read->vipDeckIndex, -1);
    EXPECT_EQ(read->userId, "77");
}

TEST(PlayerInfoTest, AFormThatCantBeReadFailsAsAWholeAndSaysWhy) {
    struct Case {
        const char* key;
        Json value;
        const char* why;
    };
    // The text "2147483648" is one more than a 32-bit integer can hold. "3-2" with "3-4" names
    // avatar 3 twice, and "3" has no count. Null is refused for "D" although "Vs" may be null.
    const Case cases[] = {
        {"D", nullptr, "\"D\" is not a text"},
        {"f", 1, "\"f\" is not true or false"},
        {"S", "1,2", "\"S\""},
        {"S", Json::array({"x"}), "\"S\""},
        {"A", Json::array({Json::array()}), "\"A\""},
        {"i", "2147483648", "\"i\" is not a whole number"},
        {"Vn", 1.5, "\"Vn\""},
        {"aD", Json::array({"3-2", "3-4"}), "avatar 3 has two"},
        {"aD", Json::array({"3"}), "\"aD\""},
        {"Vs", Json::array(), "\"Vs\" is not a text"},
    };
    for (const Case& c : cases) {
        Json form = FullRecord().ToDictionary();
        // One key is replaced in an otherwise good form, so that key alone can cause the failure.
        form[c.key] = c.value;
        const auto read = PlayerInfo::FromDictionary(form);
        ASSERT_FALSE(read) << c.key << " = " << c.value.dump();
        EXPECT_NE(read.Error().find(c.why), std::string::npos) << read.Error();
    }
    for (const char* key : {"I", "t", "r", "Vf", "z"}) {
        Json form = FullRecord().ToDictionary();
        form.erase(key);
        const auto read = PlayerInfo::FromDictionary(form);
        ASSERT_FALSE(read) << "without " << key;
        EXPECT_NE(read.Error().find("missing"), std::string::npos) << read.Error();
    }
    // A form that is not an object at all must also give an error.
    EXPECT_FALSE(PlayerInfo::FromDictionary(Json::array()));
}

TEST(PlayerInfoTest, VideoCountsTravelAsAvatarDashCountTexts) {
    const std::vector<std::string> texts = PlayerInfo::GetListFromDictionary({{3, 2}, {7, 1}});
    EXPECT_EQ(texts, (std::vector<std::string>{"3-2", "7-1"}));
    const auto back = PlayerInfo::GetIntDictionaryFromList(Json(texts));
    ASSERT_TRUE(back) << back.Error();
    EXPECT_EQ(back.Value(), (PlayerInfo::VideoCounts{{3, 2}, {7, 1}}));
}

TEST(PlayerInfoTest, TablesFromMapsAreTakenOnceEachInTheirFirstOrder) {
    // The second "b" is dropped, the entry without an id becomes a table with an empty id, "A"
    // differs from "a" by case, and the bare 7 adds nothing.
    const Json maps = Json::parse(R"([{"id":"b"},{"id":"a"},{"id":"b"},{"name":"x"},{"id":"A"},7])");
    const auto tables = TableInfo::ObjListToArray(maps);
    ASSERT_TRUE(tables);
    std::vector<std::string> ids;
    for (const TableInfo& table : *tables) {
        ids.push_back(table.ToString());
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"b", "a", "", "A"}));
    // A null input gives no list at all, which is not the same as an empty list.
    EXPECT_EQ(TableInfo::ObjListToArray(Json()), std::nullopt);
    EXPECT_EQ(TableInfo().ToDictionary().dump(), R"({"id":""})");
}

}  // namespace
}  // namespace spades
