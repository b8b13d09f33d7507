#pragma once
// Makes the services that the game holds for the whole run, as soon as each can start: the sound and
// the remote configuration and clock while the splash shows, the push front with the main scene. The
// sound follows the save holder, which must be made before them.

#include "app/LaunchOptions.h"
#include "data/AppPrefs.h"

namespace spades {

class GameServices {
public:
    // Before any scene: where usage events go.
    static void Open(const LaunchOptions& options);
    // With the splash scene; these objects are kept when the main scene replaces it.
    static void StartDuringSplash(const LaunchOptions& options);
    // With the main scene.
    static void StartWithMainScene(const LaunchOptions& options);
    // The backend, the profile sync and the boards, over the preference file of the save holder, which
    // must be open and outlive them.
    static void StartAccounts(const LaunchOptions& options, AppPrefs& prefs);

private:
    // The wallet, the catalogues, the locations and the goals.
    static void StartEconomy(const AppSettings& settings);
    static void StartPromotion(const AppSettings& settings);
};

}  // namespace spades
