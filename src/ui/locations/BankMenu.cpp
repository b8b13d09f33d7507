/*
 * Shows the saved coin balance, refreshing the label from Update when it changes, and turns the
 * two buttons into starting the coin game or leaving the screen.
 */
#include "ui/locations/BankMenu.h"

#include "data/LocalDataManager.h"
#include "data/StringFormatMethods.h"
#include "engine/Log.h"
#include "engine/ScreenRegistry.h"
#include "services/AnalyticsController.h"
#include "ui/locations/RewardMiniGame.h"

namespace spades {
namespace {

// Initialised at program start for the registration it performs; nothing reads the flag.
[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<BankMenu>();

}  // namespace

void BankMenu::Awake() {
    FadingScreen::Awake();
    coins = Find<engine::Text>("Coins");
}

// The balance follows the save, so a prize paid under the coin game's popups shows at once.
void BankMenu::Update() {
    const LocalDataManager* save = LocalDataManager::Instance();
    const std::int32_t saved = save != nullptr ? save->Coins() : 0;
    // The label is rewritten only on a change. Since shownCoins starts at -1, the first update
    // writes it even for a balance of 0.
    if (saved != shownCoins) {
        shownCoins = saved;
        coins.SetText(StringFormatMethods::CommaFormatted(saved));
    }
}

void BankMenu::OnButtonPressed(const std::string& name) {
    if (name == "GetMoreCoins") {
        GetMoreCoinsButtonPressed();
    } else if (name == "Close") {
        CloseButtonPressed();
    }
}

void BankMenu::GetMoreCoinsButtonPressed() {
    AnalyticsController::LogEvent(kFreeCoinsEvent);
    RewardMiniGame::Show(PopupType::PopupMiniGame, {});
}

void BankMenu::CloseButtonPressed() {
    engine::Log::Info("Close Button Pressed");
    ScreenManager::Instance()->RemoveScreen();
}

}  // namespace spades
