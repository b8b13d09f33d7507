#pragma once
// A data folder of the test's own, removed when the test ends.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace spadestest {

class TempFolder {
public:
    TempFolder()
        : path(std::filesystem::temp_directory_path() /
               ("spades-test-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path path;
};

}  // namespace spadestest
