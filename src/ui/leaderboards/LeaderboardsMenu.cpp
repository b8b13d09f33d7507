/*
 * Runs the board tabs, the list and the prize view as one screen. Switching on a tab leads to
 * ShowLeaderboard, which clears the list, takes a new listing number and requests the board;
 * LoadPlayers fills the rows if that number is still current. The loading and boardHasEntries
 * flags hold the state of the list, and ShowListState draws from them. The current tab, kept in
 * isDaily, also decides which prizes ShowWeeklyPrizes offers. A deep link has to be handled before
 * Start, which reads the tab and view it chose.
 */
#include "ui/leaderboards/LeaderboardsMenu.h"

#include <string>

#include "data/LocalDataManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ScreenRegistry.h"
#include "services/AnalyticsController.h"
#include "services/CloudLeaderboardHandler.h"
#include "services/LeaderboardManager.h"
#include "ui/locations/RewardMiniGame.h"
#include "ui/options/SettingsClose.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<LeaderboardsMenu>();

// What each board shows as, and reports as.
struct BoardNames {
    LeaderboardType type;
    std::string_view analytics;
    std::string_view tabEvent;
    // Event name handed to the prize tables; ShowWeeklyPrizes reads it from the daily or the
    // weekly entry only.
    std::string_view prizeEvent;
};
// NamesOf indexes this by the enum's value, so the entries must keep the order of LeaderboardType.
constexpr BoardNames kBoards[] = {
    {LeaderboardType::Daily, "Daily", "Leaders_Daily_but", "DailyLeaderboard"},
    {LeaderboardType::Weekly, "Weekly", "Leaders_Weekly_but", "WeeklyLeaderboard"},
    {LeaderboardType::Monthly, "Monthly", "Leaders_Monthly_but", "WeeklyLeaderboard"},
};

const BoardNames& NamesOf(LeaderboardType type) {
    return kBoards[static_cast<int>(type)];
}

LeaderboardType TypeNamed(std::string_view name) {
    if (name == "daily") {
        return LeaderboardType::Daily;
    }
    return name == "week" ? LeaderboardType::Weekly : LeaderboardType::Monthly;
}

// The reverse of TypeNamed, which has no test for "month" and reaches Monthly as its fallback.
std::string_view TabName(LeaderboardType type) {
    constexpr std::string_view kNames[] = {"daily", "week", "month"};
    return kNames[static_cast<int>(type)];
}

const std::string& SavedUserId() {
    // Static so that the returned reference stays valid after the call when there is no save to
    // read from.
    static const std::string none;
    const LocalDataManager* save = LocalDataManager::Instance();
    return save != nullptr ? save->SavedPlayer.userId : none;
}

}  // namespace

void LeaderboardsMenu::ButtonData::SetDimText(bool isDim) const {
    button.SetInteractable(!isDim);
}

void LeaderboardsMenu::Awake() {
    // Every board is read afresh while the screen is open.
    if (CloudLeaderboardHandler* boards = CloudLeaderboardHandler::Instance()) {
        boards->RemoveCacheData();
    }
    FadingScreen::Awake();
    // Each tab's toggle and button carry the same template name and are told apart by handle type.
    daily = {Find<engine::Toggle>("Daily"), Find<engine::Button>("Daily")};
    weekly = {Find<engine::Toggle>("Weekly"), Find<engine::Button>("Weekly")};
    monthly = {Find<engine::Toggle>("Monthly"), Find<engine::Button>("Monthly")};
    for (const LeaderboardType type :
         {LeaderboardType::Daily, LeaderboardType::Weekly, LeaderboardType::Monthly}) {
        // Attached after the three tabs are assigned, since Tab returns those members. A tab going
        // off is ignored, so a switch from one tab to another starts a listing only for the new
        // one.
        Tab(type).image.OnChanged([self = engine::Ref<LeaderboardsMenu>(*this), type](bool isOn) {
            if (self && isOn) {
                self->ShowLeaderboard(TabName(type));
            }
        });
    }
    noDataAvailableObject = Find<engine::Text>("noDataAvailableObject");
    playerRank = Find<engine::Text>("playerRank");
    playerWins = Find<engine::Text>("playerWins");
    prizeButton = Find<engine::Button>("WeeklyPrizes");
    moreCoinsButton = Find<engine::Button>("MoreCoins");
    backToLeadersButton = Find<engine::Button>("BackToLeaders");
    playersView = Find<engine::ScrollView>("playersView");
    prizeView = Find<engine::Group>("prizeView");
    leader = LeaderboardPlayerUI::Make(Find<engine::Group>("leader"));
    // A hidden pattern row that LoadPlayers clones for every place after the first. It is made
    // inside the list's content, so its clones, being siblings, land there too.
    playerRef = LeaderboardPlayerUI::Make(playersView.Content());
    if (playerRef) {
        playerRef->SetActive(false);
    }
    // Has to come before any call of ShowWeeklyPrizes, because SetRewards makes no rows until a
    // pattern row is attached.
    prizeTables.Attach(Find<engine::ScrollView>("prizeList").Content());
}

void LeaderboardsMenu::Start() {
    FadingScreen::Start();
    ShowLeaderboard(startLeaderboard);
    // The prizes come after the board: ShowLeaderboard sets isDaily, which picks the prize table,
    // and it enables every tab and sets the prize button, which ShowWeeklyPrizes then changes.
    if (showPrizes) {
        ShowWeeklyPrizes(true);
    }
}

void LeaderboardsMenu::HandleDeepLink(std::string_view link) {
    constexpr std::string_view kWeekly = "leaders.weekly";
    constexpr std::string_view kMonthly = "leaders.monthly";
    constexpr std::string_view kPrizes = ".prizes";
    // A prefix match, so "leaders.weekly.prizes" picks the weekly tab here and also turns on
    // showPrizes by its ending.
    if (link.starts_with(kWeekly)) {
        startLeaderboard = "week";
    } else if (link == kMonthly) {
        startLeaderboard = "month";
    } else {
        startLeaderboard = "daily";
    }
    showPrizes = link.ends_with(kPrizes);
}

void LeaderboardsMenu::OnButtonPressed(const std::string& name) {
    if (name == "Close") {
        CloseTopScreen();
    } else if (name == "MoreCoins") {
        AnalyticsController::LogEvent(isDaily ? "Leaders_DayGFC_but" : "Leaders_MonthGFC_but");
        RewardMiniGame::Show(PopupType::PopupMiniGame, {});
    } else if (name == "WeeklyPrizes") {
        AnalyticsController::LogEvent("Leaders_WeeklyPrize_but");
        ShowWeeklyPrizes(true);
    } else if (name == "BackToLeaders") {
        ShowWeeklyPrizes(false);
    }
}

void LeaderboardsMenu::ShowLeaderboard(std::string_view name) {
    const LeaderboardType type = TypeNamed(name);
    shown = type;
    isDaily = type == LeaderboardType::Daily;
    AnalyticsController::LogEvent(NamesOf(type).tabEvent);
    SetButtons(type);
    ClearRows();
    // Reset ahead of the request, so that an answer is never overwritten by the reset, however
    // early it comes.
    boardHasEntries = false;
    loading = true;
    // While the prizes cover the list only the flags change; ShowWeeklyPrizes(false) draws them
    // later.
    if (playersView.Visible()) {
        ShowListState();
    }
    // If the daily board is listing 1 and the player moves to weekly, listing becomes 2, and a
    // late daily answer still holding 1 is dropped.
    const int thisListing = ++listing;
    if (LeaderboardManager* boards = LeaderboardManager::Instance()) {
        boards->LoadLeaderboardPlayers(type, 0,
                                       [self = engine::Ref<LeaderboardsMenu>(*this),
                                        thisListing](const CloudLeaderboard::Players& list) {
                                           // An answer for a board that is no longer shown belongs to no list
                                           // on the screen.
                                           if (self && self->listing == thisListing) {
                                               self->LoadPlayers(list);
                                           }
                                       });
        boards->GetUserRank(type, [this](const LeaderboardPlayerInfo& entry) { SetOwnRank(&entry); });
    } else {
        // Without the service the board counts as empty rather than loading, with no rank and zero
        // wins.
        LoadPlayers(std::nullopt);
        SetOwnRank(nullptr);
    }
    prizeButton.SetLabel(isDaily ? kDailyPrizes.Text() : kWeeklyPrizes.Text());
    AnalyticsController::LogCustomEvent("leaderboardOpened", {{"leaderboardType", NamesOf(type).analytics}});
}

void LeaderboardsMenu::SetButtons(LeaderboardType type) {
    for (const ButtonData* tab : {&daily, &weekly, &monthly}) {
        // All the tabs are switched off first, so exactly one is on afterwards, whichever was on
        // before.
        tab->image.SetOn(false);
        tab->button.SetInteractable(true);
    }
    Tab(type).image.SetOn(true);
    prizeButton.SetVisible(type != LeaderboardType::Monthly);
    moreCoinsButton.SetVisible(type == LeaderboardType::Monthly);
}

void LeaderboardsMenu::ClearRows() {
    // Only the clones are destroyed. The leader row and the hidden pattern row are kept for the
    // next board.
    for (const auto& row : players) {
        if (row) {
            engine::Scene::Destroy(*row);
        }
    }
    players.clear();
}

void LeaderboardsMenu::LoadPlayers(const CloudLeaderboard::Players& list) {
    boardHasEntries = list && !list->empty();
    // Cleared before ShowListState, or an empty board would go on saying that it is loading.
    loading = false;
    if (playersView.Visible()) {
        ShowListState();
    }
    if (!boardHasEntries) {
        return;
    }
    engine::Log::Info("Players: {}", list->size());
    const std::string& userId = SavedUserId();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const LeaderboardPlayerInfo& entry = (*list)[i];
        // The first entry goes to the leader row and the others to clones, so a list of 50 gives
        // 49 clones. Without a pattern row only the leader is filled.
        if (i == 0) {
            if (leader) {
                leader->SetData(entry);
            }
        } else if (auto row = playerRef ? engine::Templates::CloneSibling(*playerRef) : nullptr) {
            row->SetData(entry);
            players.push_back(row);
        }
        if (!userId.empty() && entry.UserId == userId) {
            SetOwnRank(&entry);
        }
    }
}

// The first place in its row, or the note that the board has no entries yet.
void LeaderboardsMenu::ShowListState() {
    noDataAvailableObject.SetText(loading ? kLoading.Text() : kNoEntries.Text());
    noDataAvailableObject.SetVisible(!boardHasEntries);
    // Hidden while a board loads, so the leader of the previous board is not shown under the new
    // tab.
    if (leader) {
        leader->SetActive(boardHasEntries);
    }
}

void LeaderboardsMenu::SetOwnRank(const LeaderboardPlayerInfo* entry) {
    // A rank of zero or less means no place. An entry with rank 0 and 4 wins shows "--" beside 4
    // wins; no entry at all shows "--" and 0.
    const bool ranked = entry != nullptr && entry->Rank > 0;
    playerRank.SetText(ranked ? kRankPrefix.Text() + std::to_string(entry->Rank) : std::string(kNoRank));
    playerWins.SetText(kWinsPrefix.Text() + std::to_string(entry != nullptr ? entry->Wins : 0));
}

void LeaderboardsMenu::ShowWeeklyPrizes(bool show) {
    monthly.SetDimText(show);
    (isDaily ? weekly : daily).SetDimText(show);
    // ShowLeaderboard and LoadPlayers take this view's visibility as the sign that they may draw
    // the list state, so it has to change along with the prizes.
    playersView.SetVisible(!show);
    if (show) {
        noDataAvailableObject.SetVisible(false);
        if (leader) {
            leader->SetActive(false);
        }
    } else {
        // Drawn from the current flags, since a board's answer may have come in while the prizes
        // were showing.
        ShowListState();
    }
    prizeButton.SetVisible(!show);
    prizeView.SetVisible(show);
    backToLeadersButton.SetVisible(show);
    prizeTables.SetRewards(
        std::string(NamesOf(isDaily ? LeaderboardType::Daily : LeaderboardType::Weekly).prizeEvent));
}

const LeaderboardsMenu::ButtonData& LeaderboardsMenu::Tab(LeaderboardType type) const {
    // In the enum's order, like kBoards, because the value is used as the index.
    const ButtonData* tabs[] = {&daily, &weekly, &monthly};
    return *tabs[static_cast<int>(type)];
}

}  // namespace spades
