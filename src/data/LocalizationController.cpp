/*
 * Turns a language file into a table of texts by key and answers lookups from it. The constructor
 * and SetLanguage both go through LoadLanguageData, which fetches the file, has Parse build a new
 * table and puts that in place of the old one. The latest object made is the Instance.
 */
#include "data/LocalizationController.h"

#include <fmt/format.h>

namespace spades {

namespace {

LocalizationController* instance = nullptr;

constexpr char kLineEnd = '\n';
constexpr char kEquals = '=';

}  // namespace

LocalizationController::LocalizationController(std::string language, FileReader readFile, LogSink log,
                                               LanguageStore store)
    : language(std::move(language)),
      readFile(std::move(readFile)),
      log(std::move(log)),
      store(std::move(store)) {
    instance = this;
    LoadLanguageData();
}

LocalizationController::~LocalizationController() {
    if (instance == this) {
        instance = nullptr;
    }
}

LocalizationController* LocalizationController::Instance() {
    return instance;
}

void LocalizationController::LoadLanguageData() {
    const std::string path = std::string(kFilePrefix) + language;
    std::optional<std::string> file = readFile ? readFile(path) : std::nullopt;
    // An empty reader counts as a missing file. The language has already changed by now, so
    // Language() may name one whose texts aren't loaded.
    if (!file) {
        WriteLog(log, LogLevel::Warning,
                 fmt::format("The language file \"{}\" is missing; the texts in use stay", path));
        return;
    }
    languageData = Parse(*file, log);
}

// The language is set first because both the store and the file path use it.
void LocalizationController::SetLanguage(std::string newLanguage) {
    language = std::move(newLanguage);
    if (store) {
        store(language);
    }
    LoadLanguageData();
}

// The view points into the table, so it must not be kept across a later load.
std::optional<std::string_view> LocalizationController::Text(std::string_view key) const {
    const auto found = languageData.find(key);
    if (found == languageData.end()) {
        return std::nullopt;
    }
    return found->second;
}

// For example, "greet=Hi=note" gives the key greet the text "Hi", and "greet=" is skipped.
std::map<std::string, std::string, std::less<>> LocalizationController::Parse(std::string_view file,
                                                                              const LogSink& log) {
    std::map<std::string, std::string, std::less<>> table;
    while (true) {
        const std::size_t end = file.find(kLineEnd);
        const std::string_view line = file.substr(0, end);
        const std::size_t equals = line.find(kEquals);
        if (equals != std::string_view::npos) {
            const std::string_view rest = line.substr(equals + 1);
            const std::string_view text = rest.substr(0, rest.find(kEquals));
            // Testing for empty text first keeps such a line from claiming its key.
            if (!text.empty() && !table.emplace(line.substr(0, equals), text).second) {
                WriteLog(
                    log, LogLevel::Error,
                    fmt::format("The language file holds the key \"{}\" twice; its later lines are not read",
                                line.substr(0, equals)));
                break;
            }
        }
        // Must come before the removal: npos + 1 wraps to 0, and the last line would be read
        // forever.
        if (end == std::string_view::npos) {
            break;
        }
        file.remove_prefix(end + 1);
    }
    return table;
}

}  // namespace spades
