/*
 * Checks what the analytics calls leave on disk by reading the files back as one JSON value per
 * line. The controller is used through static calls, so the fixture opens it on a temporary folder
 * before a test and closes it afterwards. The tests read while it is still open, so a logged line
 * has to be in the file by the time the call returns.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "services/AnalyticsController.h"
#include "services/TempFolder.h"

namespace spades {
namespace {

using nlohmann::ordered_json;

// A line that is not JSON still counts, as a discarded value, so the size is the number of lines.
// A missing file gives an empty list.
std::vector<ordered_json> Lines(const std::filesystem::path& file) {
    std::vector<ordered_json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(ordered_json::parse(line, nullptr, false));
    }
    return lines;
}

class AnalyticsTest : public testing::Test {
protected:
    void SetUp() override { AnalyticsController::Open(folder.path); }
    void TearDown() override { AnalyticsController::Close(); }

    std::filesystem::path File(const char* name) const { return folder.path / name; }

    spadestest::TempFolder folder;
};

TEST_F(AnalyticsTest, WritesEachEventAsAJsonLineWithItsParametersInTheCallersOrder) {
    AnalyticsController::LogEvent("MM_Start_but");
    AnalyticsController::LogCustomEvent(
        "audioSettingsChanged",
        {{"soundtrackRepeat", "Random"}, {"audioSound", true}, {"musicVolume", -122}});
    const auto events = Lines(File(AnalyticsController::kEventsFile));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "MM_Start_but");
    EXPECT_TRUE(events[0]["at"].get<std::string>().ends_with("Z")) << events[0];
    const auto custom = Lines(File(AnalyticsController::kCustomEventsFile));
    ASSERT_EQ(custom.size(), 1u);
    EXPECT_EQ(custom[0]["event"], "audioSettingsChanged");
    // Comparing the dumped text checks the order too. The default json type would sort the keys
    // and put audioSound first.
    EXPECT_EQ(custom[0]["parameters"].dump(),
              R"({"soundtrackRepeat":"Random","audioSound":true,"musicVolume":-122})");
}

TEST_F(AnalyticsTest, NeverWritesAPasswordOrAToken) {
    // The three secret names differ in letter case and in where the telling word stands, while
    // "method" has to survive: parameters are held back one by one, not the whole event.
    AnalyticsController::LogCustomEvent(
        "login",
        {{"method", "email"}, {"password", "hunter22"}, {"PushToken", "0123abcd"}, {"clientSecret", "s3"}});
    std::ifstream in(File(AnalyticsController::kCustomEventsFile));
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The quote in the last entry ties the search to the end of a JSON string, so a chance "s3"
    // elsewhere doesn't match.
    for (const char* secret : {"hunter22", "0123abcd", "s3\""}) {
        EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << text;
    }
    EXPECT_NE(text.find(R"("method":"email")"), std::string::npos) << text;
}

TEST_F(AnalyticsTest, FilesStayWithinTheirBoundAndKeepTheNewestEvents) {
    // With this padding a line is longer than 200 bytes, so 8000 events come to more than 1.6
    // million bytes.
    const std::string padding(200, 'x');
    constexpr int kEvents = 8000;  // several times what one file holds
    for (int i = 0; i < kEvents; ++i) {
        AnalyticsController::LogCustomEvent("hand", {{"n", i}, {"pad", padding}});
    }
    const auto file = File(AnalyticsController::kCustomEventsFile);
    auto older = file;
    // += appends to the file name itself; /= would name a file inside a folder.
    older += ".1";
    EXPECT_LE(std::filesystem::file_size(file), AnalyticsController::kMaxFileBytes);
    EXPECT_LE(std::filesystem::file_size(older), AnalyticsController::kMaxFileBytes);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 2)
        << "one file and the one before it";
    const auto lines = Lines(file);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["parameters"]["n"], kEvents - 1);
    const auto before = Lines(older);
    // The numbers must run on across the two files: if the older one ends with 5999, the newer one
    // has to begin with 6000.
    EXPECT_EQ(before.back()["parameters"]["n"].get<int>() + 1, lines.front()["parameters"]["n"].get<int>())
        << "no event lost at the turn of the file";
}

TEST_F(AnalyticsTest, CallersGoOnWhenNothingCanBeWritten) {
    // This folder does not exist, so the calls up to Close have nowhere to write and must still
    // return normally.
    AnalyticsController::Open(folder.path / "missing" / "folder");
    AnalyticsController::LogEvent("MM_Start_but");
    AnalyticsController::LogCustomEvent("bad text", {{"name", std::string("\xff\xfe broken")}});
    AnalyticsController::Close();
    AnalyticsController::LogEvent("after close");
    AnalyticsController::Open(folder.path);
    // The byte 0xff never occurs in valid UTF-8, and the JSON library's dump throws on it by
    // default, so the event is written only if the bad byte is replaced.
    AnalyticsController::LogCustomEvent("bad text", {{"name", std::string("\xff broken")}});
    EXPECT_EQ(Lines(File(AnalyticsController::kCustomEventsFile)).size(), 1u) << "written with a replacement";
    // The events file is still absent, which shows that the call after Close left nothing behind
    // to be written later and that Open alone does not create it.
    EXPECT_FALSE(std::filesystem::exists(File(AnalyticsController::kEventsFile)));
}

}  // namespace
}  // namespace spades
