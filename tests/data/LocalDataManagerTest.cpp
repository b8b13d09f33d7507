/*
 * Drives the save holder through files in a temporary folder: values are set, saved and read back
 * by a second holder over the same folder, or prefs text is written by hand and then loaded. The
 * holder reads its values while it is being built, so stored text has to be in place before
 * Start() runs. The fixture owns the folder and the log, which is how one test can play two runs
 * of the game and still see the log lines of both. Other tests pin the limits of the coin
 * arithmetic and the exact content of the house rules event.
 */
#include <limits>

#include <gtest/gtest.h>

#include "data/LocalDataManager.h"
#include "data/LogLines.h"
#include "data/PrefsFile.h"
#include "data/TempFolder.h"

namespace spades {
namespace {

using testing::LogLines;
using testing::TempFolder;

constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kFewest = std::numeric_limits<std::int32_t>::min();
// Both 64-bit ends lie far outside the 32-bit coin range, so adding or negating them without care
// would overflow even the wider type.
constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kHugeNegative = std::numeric_limits<std::int64_t>::min();

class LocalDataManagerTest : public ::testing::Test {
protected:
    // A save holder over a fresh store of the folder, as a new run of the game would make.
    struct Run {
        Run(const TempFolder& folder, LogLines& log)
            : prefs(folder.Path(), log.Sink()), data(prefs, log.Sink()) {}
        // The order of these two members matters: data is built from prefs, and members are
        // constructed in the order they are declared and destroyed in reverse.
        AppPrefs prefs;
        LocalDataManager data;
    };
    // The sinks given to the Run point at the fixture's log, so a Run must not outlive its test.
    // Leaving the pointer's scope ends the run.
    std::unique_ptr<Run> Start() { return std::make_unique<Run>(folder, log); }
    // Takes readable entries of the form "name : value : type" joined by " ; " and encodes them
    // into the file's bytes. In the entries used here, type 0 goes with texts and type 2 with
    // whole numbers.
    void WriteText(std::string_view text) const { folder.Write("AppPrefs.bin", PrefsFile::Encode(text)); }

    TempFolder folder;
    LogLines log;
};

TEST_F(LocalDataManagerTest, AFirstRunHasTheDefaultsOfANewPlayer) {
    auto run = Start();
    const LocalDataManager& data = run->data;
    // Building a holder is enough to make it the one that Instance() returns; no further call
    // registers it.
    EXPECT_EQ(LocalDataManager::Instance(), &data);
    EXPECT_EQ(data.SavedPlayer, PlayerInfo());
    EXPECT_EQ(data.SavedPlayer.displayName, "Guest");
    EXPECT_EQ(data.Coins(), 0);
    EXPECT_EQ(data.HouseTargetScore, 250);
    EXPECT_EQ(data.BackupName, "Enter your name");
    EXPECT_EQ(data.BackupLocation, "");
    EXPECT_EQ(data.SelectedSmackTalkMessages, (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
    // The flags are checked as two groups, so a failure tells which group is wrong but not which
    // flag.
    const bool on[] = {data.Bags,       data.FirstHandOpen, data.SoundOn, data.Timer,
                       data.SpadesLead, data.SetBook,       data.Blind};
    const bool off[] = {data.Boston,        data.TenForTwo,  data.DiamondDueceHigh,
                        data.MusicLoop,     data.CoinSynced, data.HandOrderPurchased,
                        data.FullscreenAds, data.PowerClock, data.FirstHandBoard};
    EXPECT_TRUE(std::ranges::all_of(on, std::identity{}));
    EXPECT_TRUE(std::ranges::none_of(off, std::identity{}));
    EXPECT_TRUE(log.Empty()) << log.All();
}

// Each flag is set to the opposite of its first-run value, so one that was not saved or not read
// back would show its default in the second half. A new saved value needs a line in both halves.
TEST_F(LocalDataManagerTest, EverySavedValueSurvivesARestartAndWinsDoNot) {
    {
        // The inner block destroys the first run before the second begins, so the values checked
        // below can only have come from the folder.
        auto run = Start();
        LocalDataManager& data = run->data;
        data.SavedPlayer.displayName = "Zoë 😀";
        data.SavedPlayer.acquiredTables = std::vector<TableInfo>{TableInfo("t1")};
        data.Boston = true;
        data.DoubleSetIndex = 2;
        data.Bags = false;
        data.FirstHandOpen = false;
        data.TenForTwo = true;
        data.HouseTargetScore = 500;
        data.Difficulty = 1;
        data.DiamondDueceHigh = true;
        data.PlayingSongIndex = 3;
        data.SoundOn = false;
        data.MusicLoop = true;
        data.MusicVolume = -20.5f;
        data.SfxVolume = -80;
        data.CoinSynced = true;
        // The colon and semicolon separate entries in the prefs text, so this name comes back
        // whole only if they are escaped on writing.
        data.BackupName = "Zoë : ; name";
        data.BackupLocation = "Bergen";
        // CoinSynced was set just above and is still expected after the restart, so SetCoins has
        // to leave that mark alone.
        data.SetCoins(123456);
        data.HandOrderPurchased = true;
        data.HandOrderSelected = 2;
        data.FullscreenAds = true;
        data.Timer = false;
        data.SpadesLead = false;
        data.SetBook = false;
        data.Blind = false;
        data.PowerClock = true;
        data.FirstHandBoard = true;
        // The repeated 7 and the unsorted order must both survive: this is a list, not a set.
        data.SelectedSmackTalkMessages = {7, 7, 1};
        data.Wins = 3;
        data.Save();
    }
    auto run = Start();
    const LocalDataManager& data = run->data;
    EXPECT_EQ(data.SavedPlayer.displayName, "Zoë 😀");
    EXPECT_EQ(data.SavedPlayer.acquiredTables, (std::vector<TableInfo>{TableInfo("t1")}));
    EXPECT_TRUE(data.Boston);
    EXPECT_EQ(data.DoubleSetIndex, 2);
    EXPECT_FALSE(data.Bags);
    EXPECT_FALSE(data.FirstHandOpen);
    EXPECT_TRUE(data.TenForTwo);
    EXPECT_EQ(data.HouseTargetScore, 500);
    EXPECT_EQ(data.Difficulty, 1);
    EXPECT_TRUE(data.DiamondDueceHigh);
    EXPECT_EQ(data.PlayingSongIndex, 3);
    EXPECT_FALSE(data.SoundOn);
    EXPECT_TRUE(data.MusicLoop);
    EXPECT_EQ(data.MusicVolume, -20.5f);
    EXPECT_EQ(data.SfxVolume, -80.0f);
    EXPECT_TRUE(data.CoinSynced);
    EXPECT_EQ(data.BackupName, "Zoë : ; name");
    EXPECT_EQ(data.BackupLocation, "Bergen");
    EXPECT_EQ(data.Coins(), 123456);
    EXPECT_TRUE(data.HandOrderPurchased);
    EXPECT_EQ(data.HandOrderSelected, 2);
    EXPECT_TRUE(data.FullscreenAds);
    EXPECT_FALSE(data.Timer);
    EXPECT_FALSE(data.SpadesLead);
    EXPECT_FALSE(data.SetBook);
    EXPECT_FALSE(data.Blind);
    EXPECT_TRUE(data.PowerClock);
    EXPECT_TRUE(data.FirstHandBoard);
    EXPECT_EQ(data.SelectedSmackTalkMessages, (std::vector<std::int32_t>{7, 7, 1}));
    EXPECT_EQ(data.Wins, 0);
    // Both runs write to the same log, so this demands silence from the save as well as from the
    // two loads.
    EXPECT_TRUE(log.Empty()) << log.All();
}

TEST_F(LocalDataManagerTest, SavedFormsAreTheFilesOwn) {
    auto run = Start();
    run->data.Save();
    AppPrefs& prefs = run->prefs;
    // Twenty characters reach exactly to the G of "Guest", which pins the key order and the
    // absence of spaces without repeating the whole record.
    EXPECT_EQ(prefs.GetString("savedPlayer")->substr(0, 20), R"({"I":"","i":0,"D":"G)");
    EXPECT_EQ(prefs.GetString("selectedSmackTalkMessages"), "[0,1,2,3,4]");
    // A flag is stored as a whole number, not as a boolean, and the volume below stays a float
    // even when it is zero.
    EXPECT_EQ(prefs.GetObject("bags"), PrefValue(std::int32_t{1}));
    EXPECT_EQ(prefs.GetObject("musicVolume"), PrefValue(0.0f));
    EXPECT_EQ(prefs.GetObject("bNam"), PrefValue(std::string("Enter your name")));
}

TEST_F(LocalDataManagerTest, StoredValuesAreReadAsTheyWereWritten) {
    WriteText("bags : 2 : 2 ; boston : 1 : 2 ; selectedSmackTalkMessages : [] : 0 ; coins : 9 : 2");
    auto run = Start();
    EXPECT_FALSE(run->data.Bags) << "only a stored 1 is on";
    EXPECT_TRUE(run->data.Boston);
    // A stored empty list is a real choice and must not be replaced by the default 0 to 4.
    EXPECT_TRUE(run->data.SelectedSmackTalkMessages.empty());
    EXPECT_EQ(run->data.Coins(), 9);
}

// The record once cost every value saved after it; now it alone takes its default.
TEST_F(LocalDataManagerTest, AnUnreadableRecordTakesItsDefaultAndTheRestLoad) {
    // Three ways to fail: valid JSON that lacks required keys, text that is not JSON, and JSON
    // that is a list where an object is needed.
    const std::string records[] = {R"({"I":"u1","i":0})", "{not json", R"(["a list"])"};
    for (const std::string& record : records) {
        SCOPED_TRACE(record);
        // Each record gets its own log, so a line left by an earlier record can't satisfy the
        // checks of a later one.
        LogLines caseLog;
        // The bad record stands first so that the entries behind it prove that loading goes on.
        // The message list is damaged too, since "x" is not a number, and must fall back by
        // itself.
        WriteText("savedPlayer : " + PrefsText::Escape(record) +
                  " : 0 ; coins : 4200 : 2 ; bags : 0 : 2 ; selectedSmackTalkMessages : [\"x\"] : 0");
        // The bytes are taken before anything loads or saves, because Save() rewrites this file.
        const std::string damaged = folder.Read("AppPrefs.bin");
        AppPrefs prefs(folder.Path(), caseLog.Sink());
        LocalDataManager data(prefs, caseLog.Sink());
        EXPECT_EQ(data.SavedPlayer, PlayerInfo());
        EXPECT_EQ(data.Coins(), 4200);
        EXPECT_FALSE(data.Bags);
        EXPECT_EQ(data.SelectedSmackTalkMessages, (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
        EXPECT_TRUE(caseLog.Has(LogLevel::Information, "Error reading save file: \"savedPlayer\""))
            << caseLog.All();
        EXPECT_TRUE(caseLog.Has(LogLevel::Information, "\"selectedSmackTalkMessages\"")) << caseLog.All();
        data.Save();
        // The unreadable file must be set aside unchanged. The folder is shared by all three
        // passes, so a later pass also needs the copy of the earlier one to be replaced.
        EXPECT_EQ(folder.Read("AppPrefs.bin.damaged"), damaged);
    }
}

TEST_F(LocalDataManagerTest, LoadingAgainGivesTheSavedValuesBack) {
    auto run = Start();
    LocalDataManager& data = run->data;
    data.SavedPlayer.displayName = "Ann";
    data.Save();
    data.SavedPlayer.displayName = "Changed";
    data.HouseTargetScore = 350;
    // Load() overwrites what is in memory, so both unsaved edits are lost: the score returns to
    // 250, the value it had at the save.
    data.Load();
    EXPECT_EQ(data.SavedPlayer.displayName, "Ann");
    EXPECT_EQ(data.HouseTargetScore, 250);
}

TEST_F(LocalDataManagerTest, CoinsStopAtTheEndsOfTheirRange) {
    struct Case {
        std::int32_t start;
        std::int64_t credit;
        std::int64_t debit;
        std::int32_t expected;
    };
    // The balance may go below zero, as 100 - 300 gives -200. Clamping happens at each step, not
    // once at the end: kMost + 1 stays at kMost, and taking 1 then leaves kMost - 1. A negative
    // amount works the other way round, so the lowest 64-bit debit ends at kMost.
    const Case cases[] = {
        {100, 0, 300, -200},          {kMost - 5, 10, 0, kMost}, {kFewest + 5, 0, 10, kFewest},
        {0, kHuge, 0, kMost},         {0, 0, kHuge, kFewest},    {5, kHugeNegative, 0, kFewest},
        {5, 0, kHugeNegative, kMost}, {kMost, 1, 1, kMost - 1},
    };
    auto run = Start();
    LocalDataManager& data = run->data;
    for (const Case& c : cases) {
        data.SetCoins(c.start);
        data.AddCoins(c.credit);
        data.TakeCoins(c.debit);
        EXPECT_EQ(data.Coins(), c.expected) << c.start << " + " << c.credit << " - " << c.debit;
    }
    data.SetCoins(kHuge);
    EXPECT_EQ(data.Coins(), kMost);
    data.SetCoins(kHugeNegative);
    EXPECT_EQ(data.Coins(), kFewest);
}

TEST_F(LocalDataManagerTest, ADebitClearsTheCoinSyncMark) {
    auto run = Start();
    LocalDataManager& data = run->data;
    data.CoinSynced = true;
    data.AddCoins(10);
    EXPECT_TRUE(data.CoinSynced);
    // Even a debit of zero clears the mark, while the credit of 10 above left it set.
    data.TakeCoins(0);
    EXPECT_FALSE(data.CoinSynced);
}

TEST_F(LocalDataManagerTest, TheHouseRulesEventCarriesEveryRule) {
    std::string name;
    nlohmann::ordered_json sent;
    AppPrefs prefs(folder.Path(), {});
    // The callback writes to name and sent by reference; they are declared before the holder and
    // so outlive it.
    LocalDataManager data(prefs, {},
                          [&](std::string_view eventName, const nlohmann::ordered_json& parameters) {
                              name = eventName;
                              sent = parameters;
                          });
    data.DiamondDueceHigh = true;
    data.Difficulty = 1;
    data.DoubleSetIndex = 5;
    data.LogHouseRuleChangedEvent();
    EXPECT_EQ(name, "houseRulesChanged");
    // The ordered JSON keeps insertion order, so this comparison pins the order of the keys as
    // well as their values. The target score travels as the text "250" although the field is a
    // number, and a DoubleSetIndex of 5 is reported as "Off".
    EXPECT_EQ(sent.dump(),
              R"({"houseDeuceHigh":"Diamond","houseRulesSetGameScore":"250","houseRulesAIBidding":"Risky",)"
              R"("houseRulesBags":true,"houseRulesBlind":true,"houseRulesDoubleSet":"Off",)"
              R"("houseRules1stHandOpen":true,"houseRules10For2":false,"houseRulesBoston":false,)"
              R"("houseRules1stHandBoard":false,"houseRulesPowerClock":false,"houseRulesReneg":true,)"
              R"("houseRulesSpadesLead":true,"houseRulesSetBook":true,"houseRulesTimer":true,)"
              R"("fullscreenAdsEnabled":false})");
    data.DoubleSetIndex = 1;
    data.LogHouseRuleChangedEvent();
    EXPECT_EQ(sent["houseRulesDoubleSet"], "Full");
}

}  // namespace
}  // namespace spades
