#pragma once
// The score sheet after every hand, and the game's summary at its end: both partnerships' books, bags,
// points and totals, the coins earned in the game, and a text to share. Online it closes itself.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handles.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "game/rules/PlayHand.h"
#include "game/rules/Team.h"
#include "ui/BaseUI.h"

namespace spades {

class ResultsScreen : public BaseUI<ResultsScreen> {
public:
    static constexpr auto kTemplate = "Prefabs/Game/Results";
    static constexpr auto kOnlineTemplate = "Prefabs/Game/ResultsMultiplayer";
    static constexpr double kHandCloseSeconds = 15;
    static constexpr double kSummaryCloseSeconds = 20;

    // The numbers written into one partnership's column, as the game-end report carries them too.
    struct Column {
        int lastHand = 0, bags = 0, books = 0, bid = 0, penaltyBooks = 0, bonusBooks = 0;
        int points = 0, penaltyPoints = 0, bonusPoints = 0, total = 0;
    };

    // Replaces a score sheet still open; online it is the online sheet, which counts itself closed.
    static engine::Ref<ResultsScreen> ShowUI(bool online = false);
    static int TotalCoinsEarned;
    static void ResetVars() { TotalCoinsEarned = 0; }
    // The store page that the share text points to; a setting of the build.
    static std::string StorePage;
    // Opens the rewarded-video coin game, which is built on the table, and reports the coins it paid out
    // once it ends; the program sets it.
    using CoinGameEnd = std::function<void(int paidOut)>;
    static inline std::function<void(CoinGameEnd)> ShowCoinGame;

    explicit ResultsScreen(bool online = false) : online(online) {}

    // `teams` gives each partnership's bags since the last penalty, which the summary shows;
    // `adsWatched` the game's interstitials, which the summary reports with the hands played.
    engine::Sequence Show(PlayHand scores, std::vector<Team> teams, int myTeamID, int scoreTarget,
                          bool isGameOver, int coinsEarned, int handCount, int adsWatched = 0);
    void CloseButtonPressed() { isShowing = false; }
    void ShareButtonPressed();
    // The coin game's button: the coins it pays count into the game's total, and once it has paid the
    // button is spent.
    void OnFreeCoinsPressed();
    // The game summary's report: how the game went, with the ads seen and the hands played.
    void LogGameEnd(int adsWatched, int handsPlayed) const;

    const std::string& ShareMessage() const { return shareMessage; }
    const std::array<Column, 2>& Columns() const { return columns; }
    bool IsShowing() const { return isShowing; }

protected:
    void Awake() override;
    void OnButtonPressed(const std::string& name) override;

private:
    void ShowCoinsEarned() const;
    void Fill(const PlayHand& scores, const std::vector<Team>& teams);
    engine::Sequence Showing(PlayHand scores, std::vector<Team> teams, int myTeamID, bool gameOver,
                             int coinsEarned, int handCount, int adsWatched);
    engine::Sequence CloseCountdown(double seconds);

    bool online;
    bool isShowing = false;
    bool isGameOver = false;
    int myTeam = 0;
    std::string shareMessage;
    std::array<Column, 2> columns{};
    engine::Group canvasGroup;
};

}  // namespace spades
