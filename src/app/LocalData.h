#pragma once
// The save holder and the language texts, made before anything else of the game so that every service
// and screen reads the saved settings from the start; the save is written once more when the game quits.

#include <filesystem>

namespace spades {

class LocalData {
public:
    // Loads the save of the data folder and the texts of the language in the engine's settings.
    static void Open(const std::filesystem::path& dataFolder);
};

}  // namespace spades
