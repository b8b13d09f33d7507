#pragma once
// The invite links that reach the game: on its command line, or handed over by a second start of the game
// on the same data folder, which leaves its link in the folder for the running game and ends.

#include <filesystem>
#include <string>

#include "app/LaunchOptions.h"

namespace spades {

class IncomingLinks {
public:
    // The file through which a second start of the game hands its link to the running one.
    static constexpr auto kHandedLinkFile = "incoming-link";

    // After the online game's transport: takes the links in for the whole run, the launch's own first.
    static void Start(const LaunchOptions& options);

    // Leaves `link` for the game that runs on `dataFolder`; false when it can't be written.
    static bool HandOver(const std::filesystem::path& dataFolder, const std::string& link);
};

}  // namespace spades
