#include "platform/QtApplication.h"

#include <QGuiApplication>
#include <optional>

#include <gtest/gtest.h>

namespace platform::testing {
namespace {

// Made before the first test and destroyed after the last, while Qt's own globals still exist.
class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application.emplace(argc, argv);
    }
    void TearDown() override { application.reset(); }

private:
    int argc = 1;
    char name[16] = "platform_tests";
    char* argv[2] = {name, nullptr};
    std::optional<QGuiApplication> application;
};

// Google Test owns the environments that are registered with it.
[[maybe_unused]] const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
}  // namespace platform::testing
