/*
 * Checks, on the real file system, how a data folder is chosen, created and refused, and how a
 * device identifier is stored inside one. Each test works beneath a scratch directory that the
 * fixture empties before the test and deletes after it. Tests that expect success open folders
 * through a shared helper, while the refusal cases call Open directly to read its error text.
 */
#include <cstdlib>
#include <fstream>
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/DataFolder.h"
#include "platform/DeviceId.h"

namespace platform {
namespace {

class DataFolderTest : public ::testing::Test {
protected:
    DataFolderTest() {
        // Process id and test name together keep test processes running at the same time out of
        // each other's files.
        scratch = std::filesystem::temp_directory_path() /
                  fmt::format("spades-data-{}-{}", getpid(),
                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed never reached the destructor, and process ids get reused, so
        // leftovers are cleared first; a missing path is no error here.
        std::filesystem::remove_all(scratch);
        std::filesystem::create_directories(scratch);
    }
    ~DataFolderTest() override { std::filesystem::remove_all(scratch); }

    DataFolder Opened(const std::filesystem::path& path) {
        Result<DataFolder> folder = DataFolder::Open(path);
        EXPECT_TRUE(folder.Ok()) << folder.Error();
        return std::move(folder).Value();
    }

    std::filesystem::path scratch;
};

TEST_F(DataFolderTest, MakesTheRequestedFolderOrTheOneInTheDataHome) {
    const DataFolder requested = Opened(scratch / "devices" / "north");
    EXPECT_TRUE(std::filesystem::is_directory(scratch / "devices" / "north"));
    EXPECT_EQ(requested.File("AppPrefs.bin"), scratch / "devices" / "north" / "AppPrefs.bin");

    // The final 1 overwrites a value already in the environment, so the default path lands in
    // scratch rather than in the user's real data home.
    setenv("XDG_DATA_HOME", (scratch / "home").c_str(), 1);
    EXPECT_EQ(DataFolder::DefaultPath(), scratch / "home" / "valkrin-spades");
    // An empty path asks Open for the default folder.
    EXPECT_EQ(Opened({}).Path(), scratch / "home" / "valkrin-spades");
}

TEST_F(DataFolderTest, AFolderThatCantBeMadeOrWrittenIsReported) {
    // The temporary stream closes at the end of this statement, so the plain file exists before
    // the cases run.
    std::ofstream(scratch / "prefs") << "a file";
    struct Case {
        const char* name;
        std::filesystem::path path;
        const char* reason;
    } cases[] = {
        {"under a file", scratch / "prefs" / "spades", "can't be created"},
        {"a file", scratch / "prefs", "is not a folder"},
        // Even the superuser can't write here, so the case holds for whoever runs the tests.
        {"read-only", "/proc/self", "can't be written"},
    };
    for (const Case& test : cases) {
        const Result<DataFolder> folder = DataFolder::Open(test.path);
        EXPECT_FALSE(folder.Ok()) << test.name;
        EXPECT_NE(folder.Error().find(test.reason), std::string::npos) << test.name << ": " << folder.Error();
        EXPECT_NE(folder.Error().find(test.path.string()), std::string::npos)
            << test.name << ": " << folder.Error();
    }
}

TEST_F(DataFolderTest, DeviceIdIsKeptPerFolderAndDiffersAcrossFolders) {
    const DataFolder east = Opened(scratch / "east");
    const DataFolder west = Opened(scratch / "west");
    const Result<std::string> first = DeviceId::Of(east);
    ASSERT_TRUE(first.Ok()) << first.Error();
    EXPECT_TRUE(DeviceId::IsWellFormed(first.Value())) << first.Value();
    // Opening the folder again shows that the identifier doesn't depend on the first DataFolder
    // object.
    EXPECT_EQ(DeviceId::Of(Opened(scratch / "east")).Value(), first.Value());
    EXPECT_NE(DeviceId::Of(west).Value(), first.Value());

    // A damaged file is replaced by a fresh identifier that then stays.
    std::ofstream(east.File("device-id")) << "damaged";
    const std::string replaced = DeviceId::Of(east).Value();
    EXPECT_TRUE(DeviceId::IsWellFormed(replaced)) << replaced;
    // An identifier made afresh on every call would pass the check above but fail here.
    EXPECT_EQ(DeviceId::Of(east).Value(), replaced);
}

}  // namespace
}  // namespace platform
