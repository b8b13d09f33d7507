/*
 * Reads the command line into options and checks the data folder they name. Parse starts from the
 * default folder, walks the arguments once, and applies the settings file and the server after the
 * walk. Errors come back as text in the variant, so the caller decides how to show them and when
 * to stop. PrepareDataFolder is a separate step, which touches the disk only once the options are
 * known to be good.
 */
#include "app/LaunchOptions.h"

#include <cstdlib>
#include <fstream>
#include <optional>

namespace spades {

std::filesystem::path LaunchOptions::DefaultDataFolder() {
    // An empty XDG_DATA_HOME counts as unset. With neither variable set, the path is relative to
    // the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0') {
        return std::filesystem::path(data) / "valkrin-spades";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "valkrin-spades";
}

std::variant<LaunchOptions, std::string> LaunchOptions::Parse(const std::vector<std::string>& arguments) {
    LaunchOptions options;
    options.dataFolder = DefaultDataFolder();
    std::optional<std::string> server;
    std::optional<std::filesystem::path> settingsFile;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // An empty argument is no link: it goes on to the unknown option error.
        if (!option.empty() && !option.starts_with("-")) {
            if (!options.link.empty()) {
                return "only one link can be given, not also '" + option + "'";
            }
            options.link = option;
            continue;
        }
        const bool known = option == "--server" || option == "--data-dir" || option == "--settings";
        if (!known) {
            return "unknown option '" + option + "'";
        }
        if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
            return "option '" + option + "' needs a value";
        }
        // Stepping i here keeps the value from being read as an argument of its own. The value may
        // start with a dash: "--server --settings" makes "--settings" the server.
        const std::string& value = arguments[++i];
        if (option == "--server") {
            server = value;
        } else if (option == "--data-dir") {
            options.dataFolder = value;
        } else {
            settingsFile = value;
        }
    }
    if (settingsFile) {
        auto read = AppSettings::Read(*settingsFile);
        if (auto* error = std::get_if<std::string>(&read)) {
            return *error;
        }
        options.settings = std::get<AppSettings>(read);
    }
    // Applied after the file, so --server wins over the file's server in whichever order the two
    // were given.
    if (server) {
        options.settings.server = *server;
    }
    return options;
}

std::variant<std::monostate, std::string> LaunchOptions::PrepareDataFolder(
    const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return "can't create data folder " + folder.string() + ": " + error.message();
    }
    // An existing folder passes create_directories even when it is read-only, so a file is really
    // opened in it.
    const auto probe = folder / ".write-test";
    {
        std::ofstream out(probe);
        out << "ok";
        if (!out) {
            return "can't write to data folder " + folder.string();
        }
    }
    // The result isn't looked at: a probe file left behind doesn't stop the start, and the next
    // run overwrites it.
    std::filesystem::remove(probe, error);
    return std::monostate{};
}

}  // namespace spades
