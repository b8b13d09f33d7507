/*
 * Keeps the settings as one JSON object in memory, which the getters read without touching the
 * disk. Every change goes through a setter or DeleteKey, which alters that object and then has
 * Save write all of it to the file. Open has to come first for anything to last: until it sets
 * `file`, changes stay in memory and Save returns without writing.
 */
#include "engine/Settings.h"

#include <fstream>

#include "engine/Log.h"

namespace engine {

void Settings::Open(const std::filesystem::path& dataFolder) {
    file = dataFolder / "settings.json";
    // Emptied before the read, so a second Open with a missing or unreadable file doesn't keep the
    // keys of the earlier folder.
    values = nlohmann::ordered_json::object();
    std::ifstream in(*file);
    if (!in) {
        return;
    }
    // With exceptions off, broken text gives a discarded value, which is no object, so a syntax
    // error and a valid `[1, 2]` both end in the warning.
    auto read = nlohmann::ordered_json::parse(in, nullptr, false);
    if (read.is_object()) {
        values = std::move(read);
    } else {
        Log::Warning("the settings file {} is unreadable; starting afresh", file->string());
    }
}

bool Settings::HasKey(std::string_view key) {
    return values.contains(key);
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    const auto found = values.find(key);
    return found != values.end() && found->is_string() ? found->get<std::string>() : std::string(fallback);
}

int Settings::GetInt(std::string_view key, int fallback) {
    const auto found = values.find(key);
    // A stored 2.5 or "2" is no integer and gives the fallback, even though HasKey is true for it.
    return found != values.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) {
    const auto found = values.find(key);
    return found != values.end() && found->is_number() ? found->get<float>() : fallback;
}

void Settings::SetString(std::string_view key, std::string_view value) {
    values[std::string(key)] = std::string(value);
    Save();
}

void Settings::SetInt(std::string_view key, int value) {
    values[std::string(key)] = value;
    Save();
}

void Settings::SetFloat(std::string_view key, float value) {
    values[std::string(key)] = value;
    Save();
}

void Settings::DeleteKey(std::string_view key) {
    values.erase(std::string(key));
    Save();
}

void Settings::Save() {
    if (!file) {
        return;
    }
    // Written beside and then moved over, so a crash mid-write leaves the old file whole.
    std::filesystem::path partial = *file;
    partial += ".new";
    {
        // The inner block closes the stream before the rename below moves the file.
        std::ofstream out(partial, std::ios::trunc);
        out << values.dump(2) << '\n';
        if (!out) {
            Log::Error("the settings could not be written to {}", partial.string());
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, *file, error);
    if (error) {
        Log::Error("the settings could not be saved: {}", error.message());
    }
}

}  // namespace engine
