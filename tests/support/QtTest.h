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
#include "support/HeadlessFrames.h"
#include "support/HeadlessRuntime.h"

namespace enginetest {

class QtTest : public testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("engine-test-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        StartRuntime();
    }
    // A new runtime in place of the old one, as the next test of the process gets.
    void StartRuntime() {
        runtime.reset();
        runtime = testsupport::StartHeadless(arguments, folder, folder);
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

    void Frames(int count) const { testsupport::RunFrames(*runtime, count); }

    std::filesystem::path folder;
    testsupport::ProgramArguments arguments;
    std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace enginetest
