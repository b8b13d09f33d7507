/*
 * Tests what is read from disk: the settings file that must outlast a restart, and packaged texts
 * found under the resource root. The fixture gives each test a fresh folder and removes it
 * afterwards.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/Settings.h"

namespace {

class Folder : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run side by side out of each other's folders.
        folder = std::filesystem::temp_directory_path() / ("engine-store-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(Folder, SettingsSurviveARestartAndAnUnreadableFileStartsEmpty) {
    engine::Settings::Open(folder);
    engine::Settings::SetString("Language", "de");
    engine::Settings::SetInt("FirstTimeLaunchApp", 1);
    // Opening the folder again stands for a restart. No save call comes before it, so the setters'
    // values must reach the disk without one.
    engine::Settings::Open(folder);
    EXPECT_EQ(engine::Settings::GetString("Language"), "de");
    EXPECT_EQ(engine::Settings::GetInt("FirstTimeLaunchApp"), 1);
    EXPECT_EQ(engine::Settings::GetInt("Language", 7), 7) << "a key of another type gives the fallback";
    engine::Settings::DeleteKey("Language");
    engine::Settings::Open(folder);
    EXPECT_FALSE(engine::Settings::HasKey("Language"));

    std::ofstream(folder / "settings.json") << "{ not json";
    engine::Settings::Open(folder);
    EXPECT_FALSE(engine::Settings::HasKey("FirstTimeLaunchApp"));
}

TEST_F(Folder, PackagedTextIsFoundByPathAndNeverOutsideTheResources) {
    std::filesystem::create_directories(folder / "res" / "Files");
    std::ofstream(folder / "res" / "Files" / "gametext-en.txt") << "Play=Play";
    // This file does exist beside the root, so the refusals below come from where it lies and not
    // from its absence.
    std::ofstream(folder / "secret.txt") << "no";
    engine::Resources::SetRoot(folder / "res");
    EXPECT_EQ(engine::Resources::ReadText("Files/gametext-en"), "Play=Play");
    EXPECT_FALSE(engine::Resources::ReadText("Files/gametext-xx"));
    EXPECT_FALSE(engine::Resources::ReadText("../secret"));
    EXPECT_FALSE(engine::Resources::ReadText((folder / "secret").string()));
}

}  // namespace
