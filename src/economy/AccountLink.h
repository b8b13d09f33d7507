#pragma once
// What the economy tells the player's account: a change that must reach the cloud profile, a location's
// win for its weekly board, last week's winner of a location board, and the table catalogue that the
// leaderboard prizes wait for. The account services connect it when they start; until then, and with
// no account services at all, each call does nothing.

#include <functional>
#include <string>

namespace spades {

class AccountLink {
public:
    // Last week's winner of a location board: display name and platform.
    using WinnerCallback = std::function<void(const std::string& name, const std::string& platform)>;

    struct Hooks {
        std::function<void()> profileChanged;
        std::function<void(int locationId)> locationWin;
        // Answers only when the board has a winner.
        std::function<void(int locationId, WinnerCallback)> lastWeekWinner;
        std::function<void()> tableCatalogueLoaded;
    };

    static void Connect(Hooks hooks);

    // Saves the local data and sends the profile: coins and what they bought or won reach the account
    // together, so that no later fetch can wipe them.
    static void ProfileChanged();
    static void LocationWin(int locationId);
    static void LastWeekWinner(int locationId, WinnerCallback callback);
    static void TableCatalogueLoaded();

private:
    static Hooks& Connected();
};

}  // namespace spades
