#pragma once
// The win boards for a registered player: a tab each for the daily, weekly and monthly board, the
// first place in a row of its own over the rest of the board, the player's own rank and wins, the
// table-skin prizes of the daily and weekly boards, and on the monthly tab a way to more coins.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Handles.h"
#include "services/CloudLeaderboard.h"
#include "ui/FadingScreen.h"
#include "ui/Wording.h"
#include "ui/leaderboards/LeaderboardPlayerUI.h"
#include "ui/leaderboards/WeeklyPrizeTablesUI.h"

namespace spades {

class LeaderboardsMenu : public FadingScreen<LeaderboardsMenu> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Leaderboard/LeaderboardsMenu";
    static constexpr Wording kDailyPrizes{"LeaderboardsMenu", "WeeklyPrizes", "Daily Prizes"};
    static constexpr Wording kWeeklyPrizes{"LeaderboardsMenu", "WeeklyPrizesLabel", "Weekly Prizes"};
    static constexpr Wording kRankPrefix{"LeaderboardsMenu", "RankPrefix", "Current Rank: "};
    static constexpr auto kNoRank = "--";
    static constexpr Wording kWinsPrefix{"LeaderboardsMenu", "WinsPrefix", "Wins: "};
    static constexpr Wording kLoading{"LeaderboardsMenu", "noDataAvailableObject", "Loading the board..."};
    static constexpr Wording kNoEntries{"LeaderboardsMenu", "NoEntries", "Nobody has won on this board yet."};

    // One tab: its switch, which is on while the tab is the current one, and its button.
    struct ButtonData {
        engine::Toggle image;
        engine::Button button;
        // A dim tab can't be pressed.
        void SetDimText(bool isDim) const;
    };

    // Chooses the first tab and whether the prizes show first; called before the screen starts.
    void HandleDeepLink(std::string_view link);
    // "daily", "week", or anything else for the monthly board.
    void ShowLeaderboard(std::string_view name);
    void ShowWeeklyPrizes(bool show);

    LeaderboardType Shown() const { return shown; }

protected:
    void Awake() override;
    void Start() override;
    void OnButtonPressed(const std::string& name) override;

private:
    void SetButtons(LeaderboardType type);
    void LoadPlayers(const CloudLeaderboard::Players& list);
    void ShowListState();
    void SetOwnRank(const LeaderboardPlayerInfo* entry);
    void ClearRows();
    const ButtonData& Tab(LeaderboardType type) const;

    ButtonData daily, weekly, monthly;
    // Says that the board is loading, or that it has no entries.
    engine::Text noDataAvailableObject;
    engine::Ref<LeaderboardPlayerUI> leader;
    engine::Ref<LeaderboardPlayerUI> playerRef;
    engine::Text playerRank;
    engine::Text playerWins;
    engine::Button prizeButton;
    engine::Button moreCoinsButton;
    engine::Button backToLeadersButton;
    engine::ScrollView playersView;
    engine::Group prizeView;
    WeeklyPrizeTablesUI prizeTables;
    std::vector<engine::Ref<LeaderboardPlayerUI>> players;
    bool isDaily = true;
    bool boardHasEntries = false;
    bool loading = false;
    LeaderboardType shown = LeaderboardType::Daily;
    // Each listing of a board; an answer for an earlier one is dropped.
    int listing = 0;
    std::string startLeaderboard = "daily";
    bool showPrizes = false;
};

}  // namespace spades
