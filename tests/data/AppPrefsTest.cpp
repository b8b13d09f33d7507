/*
 * Checks the preferences store through its file: values are set, flushed, and read back by a
 * second store opened on the same folder. Other tests plant a file by hand, whole or damaged, and
 * look at what loads, what is logged and whether a copy is kept as AppPrefs.bin.damaged. A store
 * reads its file when it is made and writes it on Flush, and then only if something has marked the
 * table as changed.
 */
#include <csignal>
#include <locale>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/AppPrefs.h"
#include "data/LogLines.h"
#include "data/PrefsFile.h"
#include "data/TempFolder.h"

namespace spades {
namespace {

using testing::LogLines;
using testing::TempFolder;

class AppPrefsTest : public ::testing::Test {
protected:
    // A new store over the same folder stands in for the next run of the game. The stores opened
    // this way in one test share its log.
    AppPrefs Reopen() { return AppPrefs(folder.Path(), log.Sink()); }
    // The file holds the encoded form, so a text planted by a test has to go through the same
    // encoding.
    void WriteText(std::string_view text) const { folder.Write("AppPrefs.bin", PrefsFile::Encode(text)); }

    TempFolder folder;
    LogLines log;
};

TEST_F(AppPrefsTest, WithoutAFileEveryGetterGivesItsDefault) {
    AppPrefs prefs = Reopen();
    EXPECT_FALSE(prefs.HasKey("coins"));
    EXPECT_EQ(prefs.GetString("bNam"), std::nullopt);
    EXPECT_EQ(prefs.GetString("bNam", "Enter your name"), "Enter your name");
    EXPECT_EQ(prefs.GetInt("coins", 7), 7);
    EXPECT_EQ(prefs.GetFloat("sfxVolume", -3.5f), -3.5f);
    EXPECT_EQ(prefs.GetDouble("x"), 0.0);
    EXPECT_FALSE(prefs.GetBool("x"));
    // A missing file is the normal first start and is no error.
    EXPECT_TRUE(log.Empty()) << log.All();
}

TEST_F(AppPrefsTest, EveryTypeAndAnyTextSurviveAFlushAndALoad) {
    // Holds both separators, backslashes in front of them, quotes and characters of several bytes,
    // which all have to come back unchanged.
    const std::string awkward = R"({"a" : "b ; c", "d":";", "e":":\:\;\", "f":"🂡😀 é"})";
    {
        AppPrefs prefs = Reopen();
        prefs.SetString("json", awkward);
        prefs.SetString("key : with ; separators", "value");
        prefs.SetString("", "");
        // Left unescaped, a closing backslash would run into the separator written after it.
        prefs.SetString("trailing\\", "ends in a backslash\\");
        prefs.SetBool("flag", true);
        // The smallest 32-bit value. It is written as a difference because 2147483648, before its
        // minus sign applies, doesn't fit an int.
        prefs.SetInt("coins", -2147483647 - 1);
        prefs.SetFloat("musicVolume", -12.25f);
        // The sum is 0.30000000000000004 as a double, so it comes back equal only if the text
        // keeps 17 significant digits.
        prefs.SetObject("precise", 0.1 + 0.2);
        prefs.Flush();
    }
    AppPrefs prefs = Reopen();
    EXPECT_EQ(prefs.GetString("json"), awkward);
    EXPECT_EQ(prefs.GetString("key : with ; separators"), "value");
    EXPECT_EQ(prefs.GetString(""), "");
    EXPECT_EQ(prefs.GetString("trailing\\"), "ends in a backslash\\");
    EXPECT_TRUE(prefs.GetBool("flag"));
    EXPECT_EQ(prefs.GetInt("coins"), -2147483647 - 1);
    EXPECT_EQ(prefs.GetFloat("musicVolume"), -12.25f);
    EXPECT_EQ(prefs.GetDouble("precise"), 0.1 + 0.2);
    EXPECT_TRUE(log.Empty()) << log.All();
}

TEST_F(AppPrefsTest, TheTextHasTheSeparatorsEscapesAndTypeCodesOfTheFile) {
    AppPrefs prefs = Reopen();
    prefs.SetInt("soundOn", 1);
    prefs.SetString("bNam", "a:b;c");
    prefs.SetBool("f", false);
    prefs.SetFloat("v", 0.5f);
    prefs.SetObject("d", 2.5);
    // Entries stand in the order of their keys, not of the calls. Each is key, value and type
    // code: 0 string, 1 bool, 2 int, 3 float, 4 double. A separator inside a value gets a
    // backslash.
    EXPECT_EQ(prefs.GetAllData(),
              "bNam : a\\:b\\;c : 0 ; d : 2.5 : 4 ; f : False : 1 ; soundOn : 1 : 2 ; v : 0.5 : 3");
}

// Numbers must not take the decimal separator of whatever locale the player's device runs.
TEST_F(AppPrefsTest, NumbersAreWrittenWithAPointUnderACommaLocaleAndReadWithEither) {
    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // A locale owns the facets it is given.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    {
        AppPrefs prefs = Reopen();
        prefs.SetFloat("musicVolume", -12.5f);
        prefs.SetObject("d", 1234.75);
        EXPECT_EQ(prefs.GetAllData(), "d : 1234.75 : 4 ; musicVolume : -12.5 : 3");
        prefs.Flush();
    }
    // The global locale belongs to the whole process, so it is put back before the store is read
    // again and before later tests run.
    std::locale::global(previous);
    EXPECT_EQ(Reopen().GetFloat("musicVolume"), -12.5f);

    WriteText("musicVolume : -12,5 : 3 ; d : 0,125 : 4");
    AppPrefs older = Reopen();
    EXPECT_EQ(older.GetFloat("musicVolume"), -12.5f);
    EXPECT_EQ(older.GetDouble("d"), 0.125);
}

TEST_F(AppPrefsTest, GetIntConvertsWhatAnotherTypeHolds) {
    struct Case {
        PrefValue stored;
        std::int32_t expected;
    };
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Text that isn't
    // a whole number, an empty text and 1e12, which is outside 32 bits, give the default. That is
    // -1 here, which no stored value converts to.
    const Case cases[] = {
        {std::string("42"), 42},
        {std::string("4x"), -1},
        {true, 1},
        {false, 0},
        {2.5f, 2},
        {3.5f, 4},
        {-2.5, -2},
        {2.6, 3},
        {1e12, -1},
        {std::string(""), -1},
        {std::int32_t{9}, 9},
    };
    AppPrefs prefs = Reopen();
    for (const Case& c : cases) {
        prefs.SetObject("k", c.stored);
        EXPECT_EQ(prefs.GetInt("k", -1), c.expected) << PrefValues::TextOf(c.stored);
    }
    prefs.SetString("k", "text");
    EXPECT_EQ(prefs.GetFloat("k", 1.5f), 1.5f) << "a value of another type gives the default";
}

TEST_F(AppPrefsTest, AnEmptyTableFlushedGivesOneZeroByteAndLoadsEmpty) {
    {
        AppPrefs prefs = Reopen();
        // A setter has to run first, because deleting alone doesn't mark the table as changed and
        // the flush would write nothing.
        prefs.SetInt("coins", 5);
        prefs.DeleteAll();
        prefs.Flush();
    }
    // Built from a count, since a string made from the literal "\0" would be empty.
    EXPECT_EQ(folder.Read("AppPrefs.bin"), std::string(1, '\0'));
    EXPECT_FALSE(Reopen().HasKey("coins"));
    EXPECT_TRUE(log.Empty()) << log.All();
}

TEST_F(AppPrefsTest, NothingIsWrittenUntilASetterHasRun) {
    WriteText("coins : 5 : 2");
    const std::string before = folder.Read("AppPrefs.bin");
    {
        AppPrefs prefs = Reopen();
        prefs.DeleteAll();
        prefs.DeleteKey("coins");
        prefs.Flush();
    }
    // The deletions emptied the table in memory, yet the file keeps its bytes.
    EXPECT_EQ(folder.Read("AppPrefs.bin"), before);
    EXPECT_FALSE(folder.Has("AppPrefs.bin.damaged"));
}

// One damaged entry costs only itself: every other value loads and the file is kept for recovery.
TEST_F(AppPrefsTest, ADamagedEntryTakesItsDefaultAndTheRestLoad) {
    struct Case {
        std::string name;
        std::string text;
        std::string logged;
    };
    // In each text coins stands before the damage and bNam after it, so both must load. For the
    // key met twice the first value stays: coins is 5, not 9.
    const Case cases[] = {
        {"a key met twice", "coins : 5 : 2 ; bags : 1 : 2 ; coins : 9 : 2 ; bNam : Ann : 0", "twice"},
        {"too few parts", "coins : 5 : 2 ; bags : 1 ; broken ; bNam : Ann : 0", "damaged entry"},
        {"a value that does not convert", "coins : 5 : 2 ; bags : lots : 2 ; bNam : Ann : 0",
         "does not convert"},
        {"an unknown type code", "coins : 5 : 2 ; bags : 1 : 7 ; bNam : Ann : 0", "Unsupported type: 7"},
        {"a type code that is no number", "coins : 5 : 2 ; bags : 1 : x ; bNam : Ann : 0",
         "Unsupported type: x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A log for each case, so a message from an earlier one can't satisfy the check.
        LogLines caseLog;
        WriteText(c.text);
        AppPrefs prefs(folder.Path(), caseLog.Sink());
        EXPECT_EQ(prefs.GetInt("coins"), 5);
        EXPECT_EQ(prefs.GetString("bNam"), "Ann");
        EXPECT_TRUE(caseLog.Has(LogLevel::Error, c.logged)) << caseLog.All();
        // The copy has the same bytes as the original, which stays where it was. It is removed
        // below so that the next case has to make its own.
        EXPECT_EQ(folder.Read("AppPrefs.bin.damaged"), folder.Read("AppPrefs.bin"));
        std::filesystem::remove(folder.Path() / "AppPrefs.bin.damaged");
    }
}

TEST_F(AppPrefsTest, AnEntryWithExtraPartsLoadsWithAWarning) {
    WriteText("coins : 5 : 2 : extra ; bNam : Ann : 0");
    AppPrefs prefs = Reopen();
    EXPECT_EQ(prefs.GetInt("coins"), 5);
    EXPECT_EQ(prefs.GetString("bNam"), "Ann");
    EXPECT_TRUE(log.Has(LogLevel::Warning, "4 parts")) << log.All();
}

TEST_F(AppPrefsTest, AnEmptyCutOrRandomFileLeavesAWorkingStoreThatTheNextFlushReplaces) {
    const std::string whole = PrefsFile::Encode("coins : 5 : 2 ; bNam : Ann : 0");
    // A file of no bytes, a good one cut by its last three, and twelve arbitrary bytes. The third
    // gives its length because it contains a zero byte, where a string made from the bare literal
    // would end.
    const std::string files[] = {"", whole.substr(0, whole.size() - 3),
                                 std::string("\x93\x07\xff\0garbage\x81", 12)};
    for (const std::string& bytes : files) {
        LogLines caseLog;
        folder.Write("AppPrefs.bin", bytes);
        AppPrefs prefs(folder.Path(), caseLog.Sink());
        EXPECT_FALSE(prefs.HasKey("bNam"));
        EXPECT_TRUE(caseLog.Has(LogLevel::Error, "damaged")) << caseLog.All();
        EXPECT_EQ(folder.Read("AppPrefs.bin.damaged"), bytes);
        prefs.SetInt("coins", 6);
        prefs.Flush();
        EXPECT_EQ(AppPrefs(folder.Path(), {}).GetInt("coins"), 6);
    }
}

// A write that fails part-way, as on a full disk, must leave the last good save in place.
TEST_F(AppPrefsTest, AWriteThatRunsOutOfSpaceKeepsTheOldFile) {
    {
        AppPrefs prefs = Reopen();
        prefs.SetInt("coins", 5);
        prefs.Flush();
    }
    const std::string before = folder.Read("AppPrefs.bin");
    // The file size limit and the ignored signal apply to a whole process, so the failing write
    // runs in a child. The child reports through its exit code, as a failed expectation there
    // wouldn't reach the parent's results.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The file size limit stands in for a full disk: writes past it fail with an error.
        std::signal(SIGXFSZ, SIG_IGN);
        // Caps a file the child writes at 256 bytes. With the signal ignored, a write past the cap
        // returns an error instead of ending the process.
        const rlimit limit{256, 256};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        LogLines childLog;
        AppPrefs prefs(folder.Path(), childLog.Sink());
        prefs.SetInt("coins", 6);
        prefs.SetString("big", std::string(4096, 'x'));
        prefs.Flush();
        ::_exit(childLog.Has(LogLevel::Error, "can't write") ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The exit code means something only after a normal exit, so that is asserted first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write was not logged";
    EXPECT_EQ(folder.Read("AppPrefs.bin"), before);
    EXPECT_FALSE(folder.Has("AppPrefs.bin.new"));
    EXPECT_EQ(Reopen().GetInt("coins"), 5);
}

TEST_F(AppPrefsTest, AWriteToAMissingFolderIsLoggedAndTheTableStays) {
    // The folder doesn't exist and isn't made by the test, so the flush has nowhere to write. The
    // value can still be read from memory afterwards.
    AppPrefs prefs(folder.Path() / "missing", log.Sink());
    prefs.SetInt("coins", 5);
    prefs.Flush();
    EXPECT_TRUE(log.Has(LogLevel::Error, "Exception: ")) << log.All();
    EXPECT_EQ(prefs.GetInt("coins"), 5);
}

TEST_F(AppPrefsTest, ReplaceAllDataLoadsATextAndMarksTheTableChanged) {
    AppPrefs prefs = Reopen();
    prefs.SetInt("old", 1);
    // Replaces the table rather than adding to it, so old is gone. The text itself contains a\:b,
    // which loads as a:b.
    prefs.ReplaceAllData("coins : 5 : 2 ; bNam : a\\:b : 0");
    EXPECT_FALSE(prefs.HasKey("old"));
    prefs.Flush();
    AppPrefs back = Reopen();
    EXPECT_EQ(back.GetInt("coins"), 5);
    EXPECT_EQ(back.GetString("bNam"), "a:b");
}

}  // namespace
}  // namespace spades
