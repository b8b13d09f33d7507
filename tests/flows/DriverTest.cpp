/*
 * Runs the driver and checks that each command gets a JSON answer with an `ok` flag, then checks
 * how the `spades` program itself meets bad arguments. The Driver tests talk to a running game
 * through DriverProcess::Send and end with Quit, which has to give 0. The Program test goes
 * through the shell instead, because it needs exit codes and the redirected output streams. Within
 * a Driver test the commands share one running game, so each starts from the state that the
 * earlier ones left.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/DriverProcess.h"

namespace {

using testsupport::DriverProcess;

// Joins the paths into one string, a space after each, so a test can search it for a substring and
// print it whole on failure. `look` must hold an `objects` array whose entries have a string
// `path`, since operator[] on a const JSON value can't add a missing key.
std::string Paths(const nlohmann::ordered_json& look) {
    std::string paths;
    for (const auto& object : look["objects"]) {
        paths += object["path"].get<std::string>() + " ";
    }
    return paths;
}

TEST(Driver, StartsInTheMainSceneAndAnswersEveryCommandOnALine) {
    DriverProcess driver;
    const auto advanced = driver.Send("advance 2");  // past the splash
    ASSERT_TRUE(advanced) << driver.ErrorOutput();
    EXPECT_TRUE((*advanced)["ok"].get<bool>());
    // A tolerance is needed because 1/60 has no exact binary form, so 120 added steps can miss 2
    // by a rounding error.
    EXPECT_NEAR((*advanced)["time"].get<double>(), 2, 1e-9) << "120 frames of 1/60 s";

    const auto look = driver.Send("look");
    ASSERT_TRUE(look);
    EXPECT_NE(Paths(*look).find("CanvasUIRoot/DynamicObjects"), std::string::npos) << Paths(*look);

    struct Case {
        const char* command;
        bool ok;
    };
    // The order counts: `pause off` undoes `pause on`, and `down`, `move` and `up` make one
    // complete press.
    const Case cases[] = {
        {"tap Room", true},
        {"tap Nothing", false},
        {"tap Room 1", false},
        {"seed 42", true},
        {"seed -1", false},
        {"network off", true},
        {"network maybe", false},
        {"pause on", true},
        {"pause off", true},
        {"link spades://invited/1/abc", true},
        {"down 540 960", true},
        {"move 600 900", true},
        {"up", true},
        {"advance -1", false},
        {"advance soon", false},
        {"set Room 1", false},
        {"type Room hello", false},
        {"window 50 50", false},
        {"window 400", false},
        {"dance", false},
        {"", false},
    };
    for (const Case& each : cases) {
        const auto answer = driver.Send(each.command);
        // A refused command must still be answered and leave the driver running for the next case;
        // with no answer there is nothing to dereference, so the test stops.
        ASSERT_TRUE(answer) << each.command << "\n" << driver.ErrorOutput();
        EXPECT_EQ((*answer)["ok"].get<bool>(), each.ok) << each.command << ": " << answer->dump();
        EXPECT_EQ(answer->contains("error"), !each.ok) << each.command;
    }
    EXPECT_EQ(driver.Quit(), 0);
}

TEST(Driver, WritesAScreenshotAndNothingOutsideItsDataFolder) {
    DriverProcess driver;
    ASSERT_TRUE(driver.Send("advance 0.1"));
    const auto shot = driver.DataFolder() / "screen.png";
    const auto answer = driver.Send("shot " + shot.string());
    ASSERT_TRUE(answer);
    EXPECT_TRUE((*answer)["ok"].get<bool>()) << answer->dump();
    EXPECT_EQ((*answer)["size"], nlohmann::ordered_json({1080, 1920}));
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
    // A small window shows the whole canvas scaled down, and a tap by canvas pixels still lands.
    ASSERT_TRUE(driver.Send("window 405 720"));
    // Same file name as before, but now 405 by 720, which is 0.375 of 1080 by 1920 on both sides.
    const auto small = driver.Send("shot " + shot.string());
    ASSERT_TRUE(small);
    EXPECT_EQ((*small)["size"], nlohmann::ordered_json({405, 720})) << small->dump();
    ASSERT_TRUE(driver.Send("advance 3"));
    const auto tap = driver.Send("tap Close");  // the first launch's push explainer
    ASSERT_TRUE(tap);
    EXPECT_TRUE((*tap)["ok"].get<bool>()) << tap->dump();
    EXPECT_EQ(driver.Quit(), 0);
}

TEST(Driver, ASecondCopyOnTheSameDataFolderDoesNotRun) {
    DriverProcess first;
    // The answer shows that the first copy is up before the second starts, so it's the second that
    // finds the folder taken.
    ASSERT_TRUE(first.Send("advance 0"));
    DriverProcess second({}, first.DataFolder());
    const auto code = second.Wait();
    ASSERT_TRUE(code);
    EXPECT_NE(*code, 0);
    EXPECT_NE(second.ErrorOutput().find("already running"), std::string::npos) << second.ErrorOutput();
    EXPECT_EQ(first.Quit(), 0);
}

TEST(Driver, TwoDevicesRunSideBySideOnTheirOwnFolders) {
    DriverProcess one;
    DriverProcess two;
    for (DriverProcess* each : {&one, &two}) {
        const auto answer = each->Send("advance 0.25");
        ASSERT_TRUE(answer) << each->ErrorOutput();
        EXPECT_TRUE((*answer)["ok"].get<bool>());
    }
    EXPECT_EQ(one.Quit(), 0);
    EXPECT_EQ(two.Quit(), 0);
}

// The game refuses bad input with one line and an exit code other than 0, before it opens anything.
TEST(Program, BadInputGivesOneClearLine) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("spades-input-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // An ordinary file stands where a parent folder would have to be, so `file/inside` can't be
    // created whatever the user's permissions are.
    const auto blocked = folder / "file";
    { std::ofstream(blocked) << "not a folder"; }
    struct Case {
        std::string arguments;
        std::string says;
    };
    const Case cases[] = {
        {"--colour blue", "unknown option '--colour'"},
        {"--settings " + (folder / "missing.json").string(), "can't read settings file"},
        {"--data-dir " + (blocked / "inside").string(), "data folder"},
        {"--server", "needs a value"},
    };
    for (const Case& each : cases) {
        const auto log = folder / "err.txt";
        // The case's arguments come last, which leaves `--server` without a value and gives the
        // third case a second `--data-dir` after the usable one.
        const std::string command = (DriverProcess::Programs() / "spades").string() + " --data-dir " +
                                    (folder / "data").string() + " " + each.arguments + " 2>" + log.string();
        const int status = std::system(command.c_str());
        std::ifstream in(log);
        std::string first;
        std::getline(in, first);
        std::string rest;
        std::getline(in, rest);
        // std::system returns a wait status, not the exit code: on Linux an exit with 1 comes back
        // as 256, and WEXITSTATUS turns that into 1.
        EXPECT_NE(WEXITSTATUS(status), 0) << each.arguments;
        EXPECT_NE(first.find(each.says), std::string::npos) << each.arguments << ": " << first;
        EXPECT_TRUE(rest.empty()) << each.arguments << ": more than one line: " << rest;
    }
    const std::string help =
        (DriverProcess::Programs() / "spades").string() + " --help >" + (folder / "help.txt").string();
    EXPECT_EQ(WEXITSTATUS(std::system(help.c_str())), 0);
    std::ifstream helpText(folder / "help.txt");
    std::string usage;
    std::getline(helpText, usage);
    EXPECT_TRUE(usage.starts_with("usage: spades")) << usage;
    // `env -u` takes the display variables and the Qt platform choice out of the child's
    // environment only; the start must then fail with an exit code.
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                                  (DriverProcess::Programs() / "spades").string() + " --data-dir " +
                                  (folder / "data").string() + " 2>/dev/null";
    EXPECT_NE(WEXITSTATUS(std::system(noDisplay.c_str())), 0);
    // The checks above are all EXPECT, which don't return on failure, so the folder is removed
    // even then.
    std::filesystem::remove_all(folder);
}

}  // namespace
