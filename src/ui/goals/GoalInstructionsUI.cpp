#include "ui/goals/GoalInstructionsUI.h"

#include "ads/AdController.h"
#include "data/LocalDataManager.h"
#include "economy/GoalHandler.h"
#include "engine/Scene.h"
#include "engine/ScreenRegistry.h"
#include "services/PlayerDataController.h"
#include "ui/goals/GoalsUI.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<GoalInstructionsUI>();

}  // namespace

void GoalInstructionsUI::OnButtonPressed(const std::string& name) {
    if (name == "Close") {
        ScreenManager::Instance()->RemoveScreen();
    } else if (name == "Watch") {
        WatchPressed();
    }
}

// Without a video ready nothing shows; a late video unlocks on its true report.
void GoalInstructionsUI::WatchPressed() {
    AdController* ads = AdController::Instance();
    if (ads == nullptr) {
        return;
    }
    const engine::Ref<GoalInstructionsUI> self(*this);
    ads->ShowRewardVideo([self](bool rewarded) {
        GoalHandler* goals = GoalHandler::Instance();
        if (!rewarded || goals == nullptr) {
            return;
        }
        goals->HasInstructionPassed = true;
        goals->KeepProgress();
        if (PlayerDataController* account = PlayerDataController::Instance()) {
            account->ProfileChanged();
        } else if (LocalDataManager* save = LocalDataManager::Instance()) {
            save->Save();
        }
        GoalsUI::ShowUI();
        // Gone at once, without its fade: the stack drops it when the goals screen joins.
        if (self) {
            engine::Scene::Destroy(*self);
        }
    });
}

}  // namespace spades
