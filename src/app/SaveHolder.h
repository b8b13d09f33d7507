#pragma once
// Opens the player's save in the data folder for the whole run: the preference file and the save
// holder over it, which load every value before anything that follows them (the sound) starts, and
// write it once more when the game quits.

#include <filesystem>

namespace spades {

class AppPrefs;

class SaveHolder {
public:
    static void Open(const std::filesystem::path& dataFolder);
    // The preference file under the save, for the services that keep copies of their own state in it.
    static AppPrefs* Prefs();
};

}  // namespace spades
