// The game: checks its input, takes the data folder, opens the window and runs the two scenes.

#include <cstdio>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/LaunchOptions.h"
#include "app/Scenes.h"
#include "engine/InstanceLock.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "platform/PageOpener.h"
#include "ui/options/WebPages.h"

namespace {

constexpr int kBadInput = 2;
constexpr int kCantRun = 1;

int Fail(int code, const std::string& message) {
    fmt::print(stderr, "spades: {}\n", message);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    auto parsed = spades::LaunchOptions::Parse(arguments);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        return Fail(kBadInput, *error);
    }
    const auto& options = std::get<spades::LaunchOptions>(parsed);
    if (auto prepared = spades::LaunchOptions::PrepareDataFolder(options.dataFolder);
        auto* error = std::get_if<std::string>(&prepared)) {
        return Fail(kBadInput, *error);
    }
    const auto lock = engine::InstanceLock::Acquire(options.dataFolder);
    if (!lock) {
        return Fail(kCantRun, "the game is already running on data folder " + options.dataFolder.string());
    }
    if (const auto problem = engine::Runtime::DisplayProblem(false)) {
        return Fail(kCantRun, *problem);
    }
    engine::Runtime runtime(argc, argv, {.resources = engine::Resources::FindRoot()});
    engine::Settings::Open(options.dataFolder);
    // The menus' links open in the desktop's browser; the driver, with no desktop, only logs them.
    spades::WebPages::Install(platform::MakeDesktopPageOpener());
    spades::Scenes::BuildSplash(options);
    return runtime.Run();
}
