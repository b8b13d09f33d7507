/*
 * Turns the arguments into a run that holds its data folder, or into an exit code with one line of
 * text. Each step needs the one before: the options name the folder, and the folder must take
 * files before its lock is tried.
 */
#include "app/Launch.h"

#include <utility>

#include "engine/LinkInbox.h"

namespace spades {

std::variant<Launch, Launch::Failure> Launch::Begin(const std::vector<std::string>& arguments) {
    auto parsed = LaunchOptions::Parse(arguments);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        return Failure{kBadInput, *error};
    }
    auto& options = std::get<LaunchOptions>(parsed);
    if (auto prepared = LaunchOptions::PrepareDataFolder(options.dataFolder);
        auto* error = std::get_if<std::string>(&prepared)) {
        return Failure{kBadInput, *error};
    }
    auto lock = engine::InstanceLock::Acquire(options.dataFolder);
    // A failed send falls through to the refusal below and exits with 1, not 0.
    if (!lock && !options.link.empty() && engine::LinkInbox::Send(options.dataFolder, options.link)) {
        return Failure{kHandedOver, "the link went to the game already running on data folder " +
                                        options.dataFolder.string()};
    }
    if (!lock) {
        return Failure{kCantRun, "the game is already running on data folder " + options.dataFolder.string()};
    }
    return Launch{std::move(options), std::move(lock)};
}

}  // namespace spades
