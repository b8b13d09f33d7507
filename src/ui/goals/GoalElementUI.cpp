/*
 * Draws one goal and handles its two buttons, claiming the reward and reopening the goal after a
 * rewarded video. The row holds a copy for display, while each change is made on the season's own
 * record, found through the goal's id, and SetData then redraws from it. Progress is kept before
 * the coins are credited or the profile is reported as changed.
 */
#include "ui/goals/GoalElementUI.h"

#include "ads/AdController.h"
#include "data/LocalDataManager.h"
#include "data/StringFormatMethods.h"
#include "economy/CoinManager.h"
#include "economy/GoalHandler.h"
#include "engine/ScreenRegistry.h"
#include "services/PlayerDataController.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<GoalElementUI>();

}  // namespace

void GoalElementUI::Awake() {
    title = Find<engine::Text>("title");
    description = Find<engine::Text>("description");
    checkmark = Find<engine::Group>("checkmark");
    claimButton = Find<engine::Button>("claimButton");
    earnAgain = Find<engine::Button>("earnAgain");
    coins = Find<engine::Text>("coins");
}

// The row takes its presses only while the goals screen does.
void GoalElementUI::OnButtonPressed(const std::string& name) {
    // A parent that isn't a UIBase can't be asked, and the press then goes through.
    if (const auto* screen = dynamic_cast<const UIBase*>(Parent());
        screen != nullptr && !screen->TakesInput()) {
        return;
    }
    if (name == "claimButton") {
        OnClaimPressed();
    } else if (name == "earnAgain") {
        OnEarnAgainPressed();
    }
}

GoalInfo* GoalElementUI::SeasonGoal() const {
    GoalHandler* goals = GoalHandler::Instance();
    // The id doubles as the index into the season's goals, so it has to lie from 0 to kGoalCount -
    // 1. The negative test must come before the cast, which would turn -1 into a huge index.
    if (goals == nullptr || goal.Id < 0 || goal.Id >= static_cast<std::int32_t>(GoalSeason::kGoalCount)) {
        return nullptr;
    }
    return &goals->GetSeason().Goals[static_cast<std::size_t>(goal.Id)];
}

void GoalElementUI::SetData(const GoalInfo& shown) {
    goal = shown;
    title.SetText(goal.Title);
    description.SetText(goal.Description);
    const GoalHandler* goals = GoalHandler::Instance();
    checkmark.SetVisible(goals != nullptr && goals->IsGoalCompleted(goal));
    // An unfinished goal shows the claim button disabled, a finished one shows it enabled, and a
    // claimed one swaps it for earnAgain.
    claimButton.SetInteractable(goal.IsCompleted && !goal.IsRewardClaimed);
    const bool done = goal.IsCompleted && goal.IsRewardClaimed;
    claimButton.SetVisible(!done);
    earnAgain.SetVisible(done);
    coins.SetText(StringFormatMethods::CommaFormatted(goal.Reward));
}

// The claim reaches the save with its coins: the flag is kept first, and the credit writes both.
void GoalElementUI::OnClaimPressed() {
    GoalInfo* record = SeasonGoal();
    // Tests the record and not the row's copy, so a second press finds the reward claimed and
    // credits nothing.
    if (record == nullptr || !record->IsCompleted || record->IsRewardClaimed) {
        return;
    }
    record->IsRewardClaimed = true;
    GoalHandler::Instance()->KeepProgress();
    if (CoinManager* wallet = CoinManager::Instance()) {
        wallet->CreditCoins(record->Reward);
    }
    SetData(*record);
}

void GoalElementUI::OnEarnAgainPressed() {
    const engine::Ref<GoalElementUI> self(*this);
    AdController* ads = AdController::Instance();
    if (ads == nullptr) {
        return;
    }
    ads->ShowRewardVideo([self](bool rewarded) {
        // The video ends later, so the row is tested and the record looked up afresh. A video
        // without a reward leaves the goal as it was.
        GoalInfo* record = self ? self->SeasonGoal() : nullptr;
        if (!rewarded || record == nullptr) {
            return;
        }
        // Both flags are cleared together: with only the claim cleared, the reward could be taken
        // again without meeting the goal.
        record->IsCompleted = false;
        record->IsRewardClaimed = false;
        GoalHandler::Instance()->KeepProgress();
        // The account controller is told when there is one; only without it is the local save
        // written directly here.
        if (PlayerDataController* account = PlayerDataController::Instance()) {
            account->ProfileChanged();
        } else if (LocalDataManager* save = LocalDataManager::Instance()) {
            save->Save();
        }
        self->SetData(*record);
    });
}

}  // namespace spades
