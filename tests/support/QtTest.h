#pragma once
// A headless runtime for tests that need templates, the window or the world views, over a resources
// folder of the test's own making.

#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace enginetest {

class QtTest : public testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("engine-test-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
        StartRuntime();
    }
    // A new runtime in place of the old one, as the next test of the process gets.
    void StartRuntime() {
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>(
            argc, argv,
            engine::RuntimeOptions{.resources = folder, .headless = true, .width = 1080, .height = 1920});
    }
    void TearDown() override {
        runtime.reset();
        std::filesystem::remove_all(folder);
    }

    // Writes a file under the test's resources folder.
    void Write(const std::string& path, const std::string& text) const {
        std::filesystem::create_directories((folder / path).parent_path());
        std::ofstream(folder / path) << text;
    }

    void Frames(int count) const {
        for (int i = 0; i < count; ++i) {
            QCoreApplication::processEvents();  // as the driver does: animations start through the event loop
            runtime->Step(engine::Runtime::kFrameSeconds);
        }
    }

    std::filesystem::path folder;
    std::unique_ptr<engine::Runtime> runtime;

private:
    int argc = 1;
    char name[8] = "test";
    char* argv[2] = {name, nullptr};
};

}  // namespace enginetest
