#pragma once
// The typed key-value store behind every local save, kept in memory and written whole to one file.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/Log.h"
#include "data/PrefValues.h"
#include "data/PrefsText.h"

namespace spades {

class AppPrefs {
public:
    static constexpr std::string_view kFileName = "AppPrefs.bin";
    // Where a file that could not be read whole is kept, beside the one that replaces it.
    static constexpr std::string_view kDamagedFileName = "AppPrefs.bin.damaged";

    // The file is read when the store is first used, not here.
    AppPrefs(std::filesystem::path folder, LogSink log);

    bool HasKey(std::string_view key);

    // Each adds the entry or replaces the value and the type of an existing one. Nothing is written
    // until Flush.
    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetBool(std::string_view key, bool value);
    void SetObject(std::string_view key, PrefValue value);

    // The stored value's text, whatever its type.
    std::optional<std::string> GetString(std::string_view key);
    std::string GetString(std::string_view key, std::string defaultValue);
    // A stored value of another type is converted: a text is parsed, a flag is 1 or 0, a number is
    // rounded to the nearest whole one, halves to even. What does not convert gives the default.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    // These give the default when the key is absent or holds another type.
    float GetFloat(std::string_view key, float defaultValue = 0);
    double GetDouble(std::string_view key, double defaultValue = 0);
    bool GetBool(std::string_view key, bool defaultValue = false);
    std::optional<PrefValue> GetObject(std::string_view key);
    PrefValue GetObject(std::string_view key, PrefValue defaultValue);

    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the whole table to the file once any setter has run since the load.
    void Flush();

    // The table's text, before the shift.
    std::string GetAllData();
    void ReplaceAllData(std::string_view text);

    // Copies the file as it stands to the damaged file's name, for a value in it that its owner could
    // not read.
    void KeepDamagedFile(std::string_view why);

    std::filesystem::path FilePath() const { return folder / kFileName; }

private:
    void EnsureLoaded();
    void Load();
    void Set(std::string_view key, PrefValue value);
    const PrefValue* Find(std::string_view key);
    void Report(const PrefsText::Parsed& parsed);

    template <class T>
    T GetTyped(std::string_view key, T defaultValue);

    std::filesystem::path folder;
    LogSink log;
    bool loaded = false;
    bool hashTableChanged = false;
    PrefTable table;
};

}  // namespace spades
