// The driver: the game with no window, on a stepped clock, steered by lines of text on standard input.
// It takes the game's options and writes nowhere but its data folder.

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Driver.h"
#include "app/LaunchOptions.h"
#include "app/Scenes.h"
#include "engine/InstanceLock.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"

namespace {

constexpr int kBadInput = 2;
constexpr int kCantRun = 1;

int Fail(int code, const std::string& message) {
    fmt::print(stderr, "spades-driver: {}\n", message);
    return code;
}

// Qt's caches and runtime files go into the data folder too.
void KeepFilesInside(const std::filesystem::path& folder) {
    const auto runtime = folder / "runtime";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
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
    KeepFilesInside(options.dataFolder);
    int qtArgc = 1;
    engine::Runtime runtime(
        qtArgc, argv,
        {.resources = engine::Resources::FindRoot(), .headless = true, .width = 1080, .height = 1920});
    engine::Settings::Open(options.dataFolder);
    spades::Scenes::BuildSplash(options);

    driver::Driver driver;
    for (std::string line; !driver.Finished() && std::getline(std::cin, line);) {
        std::cout << driver.Handle(line).dump() << std::endl;
        if (runtime.QuitRequested()) {
            break;
        }
    }
    return 0;
}
