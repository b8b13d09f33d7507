#pragma once
// The game's runtime for tests that need templates, the window or the world views: in a window that is
// never shown, the size of the phone's screen, over a resources folder. Kept free of Qt's headers, whose
// keywords would clash with the game's names in the tests that include it.

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/Time.h"

namespace testsupport {

// The command line the runtime's application is made with; it must outlive the runtime.
struct ProgramArguments {
    int argc = 1;
    char name[8] = "test";
    char* argv[2] = {name, nullptr};
};

// Starts the runtime over `resources` as the game starts: its clocks at zero and its settings store that
// of `folder`. `folder` is made, kept to its owner, and given to Qt as its runtime folder, which a
// machine without a desktop session lacks.
inline std::unique_ptr<engine::Runtime> StartHeadless(ProgramArguments& arguments,
                                                      const std::filesystem::path& folder,
                                                      const std::filesystem::path& resources) {
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    engine::Time::Reset();
    engine::Settings::Open(folder);
    return std::make_unique<engine::Runtime>(
        arguments.argc, arguments.argv,
        engine::RuntimeOptions{.resources = resources, .headless = true, .width = 1080, .height = 1920});
}

}  // namespace testsupport
