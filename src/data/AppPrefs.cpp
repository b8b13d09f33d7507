/*
 * Keeps a table of typed values in memory and carries it to and from one file. Reads and changes
 * of the table go through EnsureLoaded, so the first use, even a setter or Flush, reads the file
 * before anything can replace it. Setters meet in Set and getters in Find. Loading passes the
 * bytes through PrefsFile and then PrefsText, and Flush goes the opposite way. Problems met in
 * decoding are logged, and the file is copied aside before a Flush can overwrite it.
 */
#include "data/AppPrefs.h"

#include <cmath>

#include <fmt/format.h>

#include "data/PrefsFile.h"

namespace spades {

namespace {

// The nearest whole number, halves to the even neighbour, as the file's older readers did.
std::optional<std::int32_t> Rounded(double number) {
    double whole = std::round(number);
    // std::round takes halves away from zero, so an exact half is redone at half scale: 2.5 gives
    // 2 * round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
    if (std::fabs(number - std::trunc(number)) == 0.5) {
        whole = 2 * std::round(number / 2);
    }
    constexpr double kBelowSmallest = -2147483649.0;
    constexpr double kAboveLargest = 2147483648.0;
    // The number has no fraction by now, so these open bounds admit exactly the 32-bit range. The
    // negated test also turns away NaN, for which both comparisons are false.
    if (!(whole > kBelowSmallest && whole < kAboveLargest)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(whole);
}

// A text that can't be parsed or a number out of range gives nothing, and GetInt then falls back
// to its default.
std::optional<std::int32_t> AsInt(const PrefValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        return *number;
    }
    if (const auto* flag = std::get_if<bool>(&value)) {
        return *flag ? 1 : 0;
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return PrefValues::ParseInt(*text);
    }
    if (const auto* single = std::get_if<float>(&value)) {
        return Rounded(*single);
    }
    return Rounded(std::get<double>(value));
}

}  // namespace

AppPrefs::AppPrefs(std::filesystem::path folder, LogSink log)
    : folder(std::move(folder)), log(std::move(log)) {}

void AppPrefs::EnsureLoaded() {
    if (!loaded) {
        // Set before the read, which is thus tried once: after a failure the table stays empty and
        // no later call reads again.
        loaded = true;
        Load();
    }
}

void AppPrefs::Load() {
    table.clear();
    hashTableChanged = false;
    auto bytes = PrefsFile::ReadBytes(FilePath());
    // No result at all leaves the table empty without a log line; a failed read is logged below.
    if (!bytes) {
        return;
    }
    if (!*bytes) {
        WriteLog(log, LogLevel::Error, fmt::format("Exception: {} -> AppPrefs::Load", bytes->Error()));
        return;
    }
    const PrefsFile::Contents contents = PrefsFile::Decode(bytes->Value());
    PrefsText::Parsed parsed = PrefsText::Deserialize(contents.text);
    table = std::move(parsed.table);
    // Placed first, so the damage is logged ahead of the entries' problems; damage alone is also
    // enough to make Report keep a copy.
    if (!contents.damage.empty()) {
        parsed.problems.insert(parsed.problems.begin(),
                               {LogLevel::Error, "The preference file is damaged: " + contents.damage});
    }
    Report(parsed);
}

void AppPrefs::Report(const PrefsText::Parsed& parsed) {
    for (const PrefsText::Problem& problem : parsed.problems) {
        WriteLog(log, problem.level, problem.line);
    }
    if (!parsed.problems.empty()) {
        KeepDamagedFile(fmt::format("{} of its entries could not be read whole", parsed.problems.size()));
    }
}

void AppPrefs::KeepDamagedFile(std::string_view why) {
    // Reads the file again for its raw bytes, since the table holds only what could be decoded.
    auto bytes = PrefsFile::ReadBytes(FilePath());
    if (!bytes || !*bytes) {
        return;
    }
    const std::filesystem::path damaged = folder / kDamagedFileName;
    if (auto kept = PrefsFile::WriteBytes(damaged, bytes->Value()); !kept) {
        WriteLog(log, LogLevel::Error,
                 fmt::format("Exception: {} -> AppPrefs::KeepDamagedFile", kept.Error()));
        return;
    }
    WriteLog(log, LogLevel::Warning,
             fmt::format("The preference file was kept as \"{}\" because {}", damaged.string(), why));
}

bool AppPrefs::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

// The pointer leads into the table, so use it before the next change to the table; null means an
// absent key.
const PrefValue* AppPrefs::Find(std::string_view key) {
    EnsureLoaded();
    const auto entry = table.find(key);
    return entry == table.end() ? nullptr : &entry->second;
}

void AppPrefs::Set(std::string_view key, PrefValue value) {
    EnsureLoaded();
    table.insert_or_assign(std::string(key), std::move(value));
    hashTableChanged = true;
}

void AppPrefs::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}
void AppPrefs::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}
void AppPrefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void AppPrefs::SetBool(std::string_view key, bool value) {
    Set(key, value);
}
void AppPrefs::SetObject(std::string_view key, PrefValue value) {
    Set(key, std::move(value));
}

std::optional<std::string> AppPrefs::GetString(std::string_view key) {
    const PrefValue* value = Find(key);
    if (!value) {
        return std::nullopt;
    }
    return PrefValues::TextOf(*value);
}

std::string AppPrefs::GetString(std::string_view key, std::string defaultValue) {
    return GetString(key).value_or(std::move(defaultValue));
}

std::int32_t AppPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    const PrefValue* value = Find(key);
    return value ? AsInt(*value).value_or(defaultValue) : defaultValue;
}

// Asks for the exact type and converts nothing: an int 3 read through GetFloat gives the default,
// while GetInt does convert a stored float.
template <class T>
T AppPrefs::GetTyped(std::string_view key, T defaultValue) {
    const PrefValue* value = Find(key);
    const T* typed = value ? std::get_if<T>(value) : nullptr;
    return typed ? *typed : defaultValue;
}

float AppPrefs::GetFloat(std::string_view key, float defaultValue) {
    return GetTyped(key, defaultValue);
}
double AppPrefs::GetDouble(std::string_view key, double defaultValue) {
    return GetTyped(key, defaultValue);
}
bool AppPrefs::GetBool(std::string_view key, bool defaultValue) {
    return GetTyped(key, defaultValue);
}

std::optional<PrefValue> AppPrefs::GetObject(std::string_view key) {
    const PrefValue* value = Find(key);
    return value ? std::optional<PrefValue>(*value) : std::nullopt;
}

PrefValue AppPrefs::GetObject(std::string_view key, PrefValue defaultValue) {
    return GetObject(key).value_or(std::move(defaultValue));
}

void AppPrefs::DeleteKey(std::string_view key) {
    EnsureLoaded();
    if (const auto entry = table.find(key); entry != table.end()) {
        table.erase(entry);
    }
}

void AppPrefs::DeleteAll() {
    EnsureLoaded();
    table.clear();
}

void AppPrefs::Flush() {
    EnsureLoaded();
    // Only Load clears the flag, so after the first setter each Flush writes the whole file, which
    // also repeats a write that failed.
    if (!hashTableChanged) {
        return;
    }
    const std::string bytes = PrefsFile::Encode(PrefsText::Serialize(table));
    if (auto written = PrefsFile::WriteBytes(FilePath(), bytes); !written) {
        WriteLog(log, LogLevel::Error, fmt::format("Exception: {} -> AppPrefs::Flush", written.Error()));
    }
}

std::string AppPrefs::GetAllData() {
    EnsureLoaded();
    return PrefsText::Serialize(table);
}

// Loads first, or a later first use would read the file over the new entries. The old table goes
// even when the text has problems.
void AppPrefs::ReplaceAllData(std::string_view text) {
    EnsureLoaded();
    PrefsText::Parsed parsed = PrefsText::Deserialize(text);
    table = std::move(parsed.table);
    hashTableChanged = true;
    for (const PrefsText::Problem& problem : parsed.problems) {
        WriteLog(log, problem.level, problem.line);
    }
}

}  // namespace spades
