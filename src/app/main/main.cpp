// The game: checks its input, takes the data folder, opens the window and runs the two scenes.

#include <cstdio>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/Launch.h"
#include "app/Scenes.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "platform/PageOpener.h"
#include "ui/options/WebPages.h"

namespace {

int Fail(int code, const std::string& message) {
    fmt::print(stderr, "spades: {}\n", message);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    auto begun = spades::Launch::Begin(std::vector<std::string>(argv + 1, argv + argc));
    if (auto* failure = std::get_if<spades::Launch::Failure>(&begun)) {
        return Fail(failure->exitCode, failure->message);
    }
    const auto& options = std::get<spades::Launch>(begun).options;
    if (const auto problem = engine::Runtime::DisplayProblem(false)) {
        return Fail(spades::Launch::kCantRun, *problem);
    }
    engine::Runtime runtime(argc, argv, {.resources = engine::Resources::FindRoot()});
    engine::Settings::Open(options.dataFolder);
    // The menus' links open in the desktop's browser; the driver, with no desktop, only logs them.
    spades::WebPages::Install(platform::MakeDesktopPageOpener());
    spades::Scenes::BuildSplash(options);
    return runtime.Run();
}
