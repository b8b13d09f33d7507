/*
 * Builds the goals screen once as it starts: SetData reads the season from GoalHandler, starts the
 * sequence that makes the rows through MakeRow, and works out the jackpot's state. The Claim
 * button leads to ClaimJackpot, which changes that same season record. Awake has to find the
 * widgets before Start writes to them.
 */
#include "ui/goals/GoalsUI.h"

#include <numeric>

#include "data/StringFormatMethods.h"
#include "economy/CoinManager.h"
#include "economy/GoalHandler.h"
#include "engine/ScreenRegistry.h"
#include "ui/PopupUI.h"
#include "ui/widgets/RowsInTurn.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<GoalsUI>();

}  // namespace

void GoalsUI::Awake() {
    FadingScreen::Awake();
    goalList = Find<engine::ScrollView>("goalList");
    goalLeft = Find<engine::Text>("goalLeft");
    goalLeftCount = Find<engine::Text>("goalLeftCount");
    jackpotButton = Find<engine::Button>("Claim");
    jackpotCoins = Find<engine::Text>("jackpotCoins");
}

void GoalsUI::Start() {
    FadingScreen::Start();
    SetData();
}

void GoalsUI::SetData() {
    GoalHandler* goals = GoalHandler::Instance();
    if (goals == nullptr) {
        jackpotButton.SetInteractable(false);
        return;
    }
    GoalSeason& season = goals->GetSeason();
    StartSequence(
        RowsInTurn(goalList, season.Goals.size(), [this](std::size_t index) { return MakeRow(index); }));
    // Adds up the entries of the goals that have counted: seven ones among the ten goals give 7,
    // and the label shows 3 left.
    const int counted = std::accumulate(season.CompletedGoals.begin(), season.CompletedGoals.end(), 0);
    // Completion is only ever raised here, so a season already marked complete keeps that mark
    // whatever the count says.
    if (counted == static_cast<int>(GoalSeason::kGoalCount)) {
        season.IsCompleted = true;
    }
    jackpotButton.SetInteractable(season.IsCompleted && !season.IsJackpotClaimed);
    jackpotCoins.SetText(StringFormatMethods::CommaFormatted(season.Reward));
    goalLeftCount.SetText(std::to_string(static_cast<int>(GoalSeason::kGoalCount) - counted));
    goalLeft.SetText(kGoalsLeft.Text());
}

engine::Group GoalsUI::MakeRow(std::size_t index) {
    GoalHandler* goals = GoalHandler::Instance();
    // Rows are made in turns after SetData has returned, so the handler and the index are checked
    // again for each row. An empty group means no row was made.
    if (goals == nullptr || index >= goals->GetSeason().Goals.size()) {
        return {};
    }
    const auto row =
        engine::Templates::InstantiateIn<GoalElementUI>(GoalElementUI::kTemplate, goalList.Content());
    if (!row) {
        return {};
    }
    row->SetData(goals->GetSeason().Goals[index]);
    rows.push_back(row);
    // Looks up the row's own group by the name its constructor gave it, for the sequence to work
    // on.
    return row->Find<engine::Group>(row->Name());
}

void GoalsUI::OnButtonPressed(const std::string& name) {
    if (name == "Close") {
        ScreenManager::Instance()->RemoveScreen();
    } else if (name == "Claim") {
        ClaimJackpot();
    }
}

// The jackpot is paid once: the claim is kept before the credit, whose save writes both.
void GoalsUI::ClaimJackpot() {
    GoalHandler* goals = GoalHandler::Instance();
    if (goals == nullptr) {
        return;
    }
    GoalSeason& season = goals->GetSeason();
    // Checked again here because ClaimJackpot is public and can be called without the button,
    // whose state alone would not stop a second payment.
    if (!season.IsCompleted || season.IsJackpotClaimed) {
        return;
    }
    season.IsJackpotClaimed = true;
    goals->KeepProgress();
    if (CoinManager* wallet = CoinManager::Instance()) {
        wallet->CreditCoins(season.Reward);
    }
    jackpotButton.SetInteractable(false);
    PopupUI::ShowUI(PopupType::PopupSeasonJackpot);
}

}  // namespace spades
