#pragma once
// The texts of the chosen language, read from the game's packaged language file.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/Log.h"

namespace spades {

class LocalizationController {
public:
    static constexpr std::string_view kLanguageSetting = "Language";
    static constexpr std::string_view kDefaultLanguage = "en";
    static constexpr std::string_view kFilePrefix = "Files/gametext-";

    // The text of a packaged file by its resource path, or none when the game has no such file.
    using FileReader = std::function<std::optional<std::string>(const std::string& path)>;
    // Keeps a newly chosen language for the next runs, at once.
    using LanguageStore = std::function<void(const std::string& language)>;

    // Becomes the Instance and loads the texts of the given language, which the app takes from the
    // settings (the default language when they hold none).
    LocalizationController(std::string language, FileReader readFile, LogSink log, LanguageStore store = {});
    ~LocalizationController();
    LocalizationController(const LocalizationController&) = delete;
    LocalizationController& operator=(const LocalizationController&) = delete;

    static LocalizationController* Instance();

    // Builds the table afresh from the language's file. Without a file the texts in use stay, so the
    // game keeps the wording of its templates.
    void LoadLanguageData();
    // Takes another language: it is kept for the next runs and its texts are read at once. Labels that
    // are already shown keep theirs until they are made again.
    void SetLanguage(std::string newLanguage);

    const std::string& Language() const { return language; }
    const std::map<std::string, std::string, std::less<>>& LanguageData() const { return languageData; }
    std::optional<std::string_view> Text(std::string_view key) const;

    // Reads key=text lines: a line counts when it has an "=" with text after it, and the text ends at a
    // second "="; nothing is trimmed. A key met twice ends the reading at its second line.
    static std::map<std::string, std::string, std::less<>> Parse(std::string_view file, const LogSink& log);

private:
    std::string language;
    FileReader readFile;
    LogSink log;
    LanguageStore store;
    std::map<std::string, std::string, std::less<>> languageData;
};

}  // namespace spades
