// The driver: the game with no window, on a stepped clock, steered by lines of text on standard input.
// It takes the game's options and writes nowhere but its data folder.

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Driver.h"
#include "app/Launch.h"
#include "app/Scenes.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"

namespace {

int Fail(int code, const std::string& message) {
    fmt::print(stderr, "spades-driver: {}\n", message);
    return code;
}

// Qt's caches and runtime files go into the data folder too. Qt takes these folders only as absolute
// paths: a relative one would leave the compiled templates uncached from run to run.
void KeepFilesInside(const std::filesystem::path& dataFolder) {
    const auto folder = std::filesystem::absolute(dataFolder);
    const auto runtime = folder / "runtime";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("XDG_PICTURES_DIR", (folder / "Pictures").c_str(), 1);
}

}  // namespace

int main(int argc, char** argv) {
    auto begun = spades::Launch::Begin(std::vector<std::string>(argv + 1, argv + argc));
    if (auto* failure = std::get_if<spades::Launch::Failure>(&begun)) {
        return Fail(failure->exitCode, failure->message);
    }
    const auto& options = std::get<spades::Launch>(begun).options;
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
