#pragma once
// What the game is started with: the command line and the settings file it names, checked before any
// window opens, so that bad input gives one clear line.

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "app/AppSettings.h"

namespace spades {

struct LaunchOptions {
    std::filesystem::path dataFolder;
    AppSettings settings;
    // A link the game was started with: an invite link, a short link or a router key; empty for none.
    std::string link;

    // The arguments after the program's name. The error text names what was wrong.
    static std::variant<LaunchOptions, std::string> Parse(const std::vector<std::string>& arguments);
    // The data folder exists and takes a file; the error text says why not.
    static std::variant<std::monostate, std::string> PrepareDataFolder(const std::filesystem::path& folder);
    static std::filesystem::path DefaultDataFolder();
};

}  // namespace spades
