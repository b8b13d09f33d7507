/*
 * Exercises the path of a text from a language file to a label: the file is parsed into a table,
 * the controller holds the table of the current language, and a setter asks the controller for its
 * wording. File access is replaced by a map in memory, so each test states exactly which files
 * exist. A setter hands out its text once and then stays quiet, so the order of the Refresh calls
 * matters.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/LocalizationController.h"
#include "data/LocalizationSetter.h"
#include "data/LogLines.h"

namespace spades {
namespace {

using testing::LogLines;

// The map is moved into the returned function, which can therefore outlive the caller's argument.
// A path that is not in the map reads as a missing file.
LocalizationController::FileReader Files(std::map<std::string, std::string> files) {
    return [files = std::move(files)](const std::string& path) -> std::optional<std::string> {
        const auto found = files.find(path);
        return found == files.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
}

TEST(LocalizationTest, LinesCountWhenTheyHaveTextAfterTheFirstEquals) {
    // A value ends at the second equals sign, so "Hello=World" gives "Hello". An empty key is
    // allowed but an empty value is not, and neither spaces nor a carriage return are trimmed.
    const auto table = LocalizationController::Parse(
        "Greeting=Hello=World\nEmpty=\nno equals here\n=keyless\nSpaced = kept \r\nLast=line", {});
    const std::map<std::string, std::string, std::less<>> expected = {
        {"Greeting", "Hello"}, {"", "keyless"}, {"Spaced ", " kept \r"}, {"Last", "line"}};
    EXPECT_EQ(table, expected);
}

TEST(LocalizationTest, AKeyMetTwiceEndsTheReadingAtItsSecondLine) {
    LogLines log;
    const auto table = LocalizationController::Parse("A=1\nB=2\nA=3\nC=4", log.Sink());
    // A and B were read before the repeat; A keeps its first value and C, behind the repeat, is
    // never reached.
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at("A"), "1");
    EXPECT_FALSE(table.contains("C"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "\"A\" twice")) << log.All();
}

TEST(LocalizationTest, AMissingLanguageFileKeepsTheTextsInUseWithALogLine) {
    LogLines log;
    LocalizationController controller("es", Files({{"Files/gametext-es", "Play=Jugar"}}), log.Sink());
    EXPECT_EQ(LocalizationController::Instance(), &controller);
    EXPECT_EQ(controller.Text("Play"), "Jugar");
    EXPECT_TRUE(log.Empty()) << log.All();

    LocalizationController missing("xx", Files({}), log.Sink());
    EXPECT_TRUE(missing.LanguageData().empty());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Files/gametext-xx")) << log.All();
}

TEST(LocalizationTest, ALabelIsRewrittenOnceWhenTheLanguageIsNotTheDefault) {
    LocalizationController english("en", Files({{"Files/gametext-en", "Play=Play now"}}), {});
    LocalizationSetter unchanged("Play");
    EXPECT_EQ(unchanged.Refresh(english), std::nullopt) << "the template's own wording stands in English";

    LocalizationController spanish("es", Files({{"Files/gametext-es", "Play=Jugar\nTwo=Una\\nDos"}}), {});
    LocalizationSetter play("Play", "[", "]");
    EXPECT_EQ(play.Refresh(spanish), "[Jugar]");
    EXPECT_EQ(play.Refresh(spanish), std::nullopt) << "written once, not every frame";
    // The file holds a backslash followed by the letter n, and the label receives a real line
    // break.
    EXPECT_EQ(LocalizationSetter("Two").Refresh(spanish), "Una\nDos");

    LocalizationSetter missing("Absent");
    // A key without a text leaves the label as it is, on the first call and on later ones.
    EXPECT_EQ(missing.Refresh(spanish), std::nullopt);
    EXPECT_EQ(missing.Refresh(spanish), std::nullopt);
}

TEST(LocalizationTest, AnotherLanguageIsKeptAtOnceAndItsTextsReplaceTheOldOnes) {
    std::vector<std::string> kept;
    LocalizationController controller(
        "en", Files({{"Files/gametext-en", "Play=Play"}, {"Files/gametext-es", "Play=Jugar"}}), {},
        [&kept](const std::string& language) { kept.push_back(language); });
    controller.SetLanguage("es");
    EXPECT_EQ(controller.Language(), "es");
    EXPECT_EQ(controller.Text("Play"), "Jugar");
    // The callback runs for the change to "es" only; starting in "en" does not call it.
    EXPECT_EQ(kept, std::vector<std::string>{"es"});
    LocalizationSetter label("Play");
    EXPECT_EQ(label.Refresh(controller), "Jugar");
}

}  // namespace
}  // namespace spades
