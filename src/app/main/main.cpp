// The game: checks its input, takes the data folder, opens the window and runs the two scenes.

#include <algorithm>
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

// Printed for --help and -h alone; Launch::Begin takes the options themselves, so the two have to
// change together.
constexpr auto kUsage =
    "usage: spades [--data-dir DIR] [--server URL] [--settings FILE] [LINK]\n"
    "  --data-dir DIR   where the game keeps its save, settings and device id\n"
    "  --server URL     the game server to use\n"
    "  --settings FILE  a settings file with addresses and identifiers\n"
    "  LINK             a screen's key or a web link to follow; a game already running on the same data\n"
    "                   folder is handed the link\n";

// Hands back the code it was given, so main can report and leave in one return.
int Fail(int code, const std::string& message) {
    fmt::print(stderr, "spades: {}\n", message);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Help is looked for among all the words before Launch::Begin gets them, so it wins over a bad
    // option beside it.
    if (std::ranges::any_of(arguments,
                            [](const std::string& word) { return word == "--help" || word == "-h"; })) {
        fmt::print("{}", kUsage);
        return 0;
    }
    auto begun = spades::Launch::Begin(arguments);
    if (auto* failure = std::get_if<spades::Launch::Failure>(&begun)) {
        return Fail(failure->exitCode, failure->message);
    }
    // A reference into begun, which therefore has to keep its value until main returns.
    const auto& options = std::get<spades::Launch>(begun).options;
    // Asked before the Runtime is made, so a display problem ends in a plain message and kCantRun.
    if (const auto problem = engine::Runtime::DisplayProblem(false)) {
        return Fail(spades::Launch::kCantRun, *problem);
    }
    // Declared after begun, so it is destroyed first, while the launch still exists.
    engine::Runtime runtime(argc, argv, {.resources = engine::Resources::FindRoot()});
    engine::Settings::Open(options.dataFolder);
    // The menus' links open in the desktop's browser; the driver, with no desktop, only logs them.
    spades::WebPages::Install(platform::MakeDesktopPageOpener());
    // The first scene is built before Run, whose result becomes the exit code.
    spades::Scenes::BuildSplash(options);
    return runtime.Run();
}
