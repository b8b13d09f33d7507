#pragma once
// The shell's headless main scene with a save of the test's own behind it: the preference file in the
// test's folder and the save holder over it, which a test can open again as the next start would.

#include <memory>

#include "data/AppPrefs.h"
#include "data/LocalDataManager.h"
#include "ui/ShellScene.h"

namespace uitest {

class SavedMenuScene : public ShellScene {
protected:
    void SetUp() override {
        ShellScene::SetUp();
        Reopen();
    }
    void TearDown() override {
        save.reset();
        prefs.reset();
        ShellScene::TearDown();
    }

    // Reads the save from its file, as the next start of the game does.
    spades::LocalDataManager& Reopen() {
        save.reset();
        prefs = std::make_unique<spades::AppPrefs>(folder, spades::LogSink{});
        save = std::make_unique<spades::LocalDataManager>(*prefs, spades::LogSink{});
        return *save;
    }

    std::unique_ptr<spades::AppPrefs> prefs;
    std::unique_ptr<spades::LocalDataManager> save;
};

}  // namespace uitest
