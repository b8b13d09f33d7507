#pragma once
// The engine's small settings store: a few keys ("Language", "FirstTimeLaunchApp") kept in a JSON file
// in the data folder, written whole at every change.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Settings {
public:
    // Reads the store of the data folder; a missing or unreadable file starts it empty.
    static void Open(const std::filesystem::path& dataFolder);

    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void DeleteKey(std::string_view key);

private:
    static void Save();
    static inline std::optional<std::filesystem::path> file;
    static inline nlohmann::ordered_json values = nlohmann::ordered_json::object();
};

}  // namespace engine
