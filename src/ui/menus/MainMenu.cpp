#include "ui/menus/MainMenu.h"

#include <algorithm>

#include "ads/AdController.h"
#include "ads/AdvertController.h"
#include "data/LocalDataManager.h"
#include "data/StringFormatMethods.h"
#include "economy/CoinManager.h"
#include "economy/LocationHandler.h"
#include "engine/ScreenRegistry.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "game/loop/GameSimulation.h"
#include "multiplayer/MultiplayerDataController.h"
#include "services/AnalyticsController.h"
#include "services/PushNotificator.h"
#include "ui/AudioController.h"
#include "ui/ScreenManager.h"
#include "ui/goals/GoalElementUI.h"
#include "ui/goals/GoalsUI.h"
#include "ui/locations/LocationBackgroundHandler.h"
#include "ui/locations/LocationsUI.h"
#include "ui/menus/PushNotificationInfoUI.h"
#include "ui/options/HouseRulesMenu.h"
#include "ui/options/OptionsMenu.h"
#include "ui/store/CosmeticElementUI.h"
#include "ui/store/Decks.h"
#include "ui/store/TableSelectionElement.h"
#include "ui/store/TableSelectionMenu.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<MainMenu>();

// The screens that the menu leads to, directly or through the options, that took longest to open the
// first time, with the rows of their lists.
constexpr const char* kSlowestFirstOpenings[] = {
    OptionsMenu::kTemplate,       HouseRulesMenu::kTemplate,     Decks::kSelectionTemplate,
    CosmeticElementUI::kTemplate, TableSelectionMenu::kTemplate, TableSelectionElement::kTemplate,
    GoalsUI::kTemplate,           GoalElementUI::kTemplate,
};

std::int32_t SavedCoins() {
    const LocalDataManager* save = LocalDataManager::Instance();
    return save != nullptr ? save->Coins() : 0;
}

}  // namespace

engine::Ref<MainMenu> MainMenu::ShowUI() {
    return InstantiatePrefab(kTemplate, true);
}

void MainMenu::Awake() {
    canvasGroup = Find<engine::Group>(Name());
    bottomPanel = Find<engine::Group>("bottomPanel");
    bottomPanelEnter = Find<engine::Group>("bottomPanelEnter");
    bottomPanelExit = Find<engine::Group>("bottomPanelExit");
    letsPlay = Find<engine::Group>("letsPlay");
    vipText = Find<engine::Text>("VIP");
    codeInputField = Find<engine::InputField>("codeInputField");
    joinButton = Find<engine::Button>("Join");
    coinsText = Find<engine::Text>("Coins");
    canvasGroup.SetOpacity(0);
    const engine::Ref<MainMenu> self(*this);
    codeInputField.OnEdited([self](const std::string& code) {
        if (self) {
            self->OnCodeInputEnter(code);
        }
    });
}

void MainMenu::Start() {
    RunStartUpWork();
}

// Runs each time a new main menu starts: at start-up and after every return to the menu by a pop-all.
void MainMenu::RunStartUpWork() {
    if (LocationBackgroundHandler* background = LocationBackgroundHandler::Instance()) {
        background->SetDefaultBackground();
    }
    if (const auto manager = ScreenManager::Instance()) {
        manager->AddScreen(*this);
    }
    ShowFirstLaunchExplainerOrRegister();
    if (AdvertController* houseAd = AdvertController::Instance()) {
        houseAd->SetDefault();
    }
    // Back from a location game whose player asked to play again: the carousel opens on that location.
    if (LocationsUI::ShowLastLocation) {
        LocationsUI::ShowUI();
    }
    joinButton.SetInteractable(false);
    // The search time of the last random game is reported with that game alone.
    MultiplayerDataController::MatchMakingTimeTaken = 0;
    // The wallet keeps the count on the menu up to date from here on.
    if (CoinManager* wallet = CoinManager::Instance()) {
        wallet->SetLabel(coinsText);
    }
    coinsText.SetText(CoinManager::BalanceText(SavedCoins()));
    AnalyticsController::LogCustomEvent(kCoinBalanceEvent, {{"coinbalance", SavedCoins()}});
}

// The marker is written before the explainer opens, so a player who leaves without closing it is
// registered by the next launch's menu rather than shown it again.
void MainMenu::ShowFirstLaunchExplainerOrRegister() {
    if (engine::Settings::GetInt(kFirstLaunchKey, 0) != 0) {
        if (PushNotificator* push = PushNotificator::Instance()) {
            push->Register();
        }
        return;
    }
    engine::Settings::SetInt(kFirstLaunchKey, 1);
    PushNotificationInfoUI::ShowUI();
}

void MainMenu::Update() {
    // The label is read back each frame, so the language's wording is looked up once.
    static const std::string label = kVipLabel.Text();
    if (vipText.Value() != label) {
        vipText.SetText(label);
    }
    if (const bool wanted = WantsTicker(); wanted != tickerShown) {
        ShowTicker(wanted);
    }
}

void MainMenu::OnCodeInputEnter(const std::string& code) {
    // Only ever switched on: deleting characters afterwards leaves Join as it is.
    if (code.size() >= kRoomCodeLength) {
        joinButton.SetInteractable(true);
    }
}

void MainMenu::PlaceBottomPanel(float k) const {
    const float shown = std::clamp(k, 0.0f, 1.0f);
    const engine::Vec2 start = bottomPanelExit.CanvasPosition();
    const engine::Vec2 end = bottomPanelEnter.CanvasPosition();
    bottomPanel.SetCanvasPosition({start.x + (end.x - start.x) * shown, start.y + (end.y - start.y) * shown});
    canvasGroup.SetOpacity(shown);
}

// Scaled time: the slide stands still while the game's time is stopped.
engine::Sequence MainMenu::ShowScreen() {
    PlaceBottomPanel(0);
    AudioController::PlaySFX(AudioController::SFXid::panelSlideIn);
    letsPlay.SetVisible(true);
    for (float t = 0; t < kSlideSeconds;) {
        t += engine::Time::Delta();
        PlaceBottomPanel(t / kSlideSeconds);
        co_await engine::NextFrame{};
    }
    PlaceBottomPanel(1);
    if (AdController* ads = AdController::Instance()) {
        ads->ShowBanner();
    }
    slidIn = true;
    // Compiling the card table's templates and loading its type sizes took longer than making the rest
    // of it, so the menu has them done in a frame of its own while the player looks at it.
    co_await engine::NextFrame{};
    if (!tableReady) {
        GameSimulation::GetReady(*this);
        tableReady = true;
        // Then those of the screens that took longest to open the first time, in a frame of their own:
        // loading their types was a third to a half of it. Asking costs the frame little; the loader
        // thread compiles them one after another while the menu's frames go on.
        co_await engine::NextFrame{};
        for (const char* path : kSlowestFirstOpenings) {
            engine::Templates::Prepare(path);
        }
    }
}

// The ticker runs over the menu alone, once it has slid in, while it is the top of the stack and no popup
// covers it. A screen pushed while the menu slid in (the first launch's explainer) has begun to hide the
// menu by the time the slide ends, and a menu shown again while a game has just started (the locations
// closing under the table) keeps the ticker off the table.
bool MainMenu::WantsTicker() const {
    if (!slidIn || IsHiding() || IsCovered(*this) || GameSimulation::Instance()) {
        return false;
    }
    const auto manager = ScreenManager::Instance();
    const auto screens = manager ? manager->Screens() : std::vector<engine::Ref<engine::Object>>{};
    return !screens.empty() && screens.back().Get() == this;
}

void MainMenu::ShowTicker(bool on) {
    tickerShown = on;
    if (AdvertController* houseAd = AdvertController::Instance()) {
        on ? houseAd->ShowTopTicker() : houseAd->HideTopTicker();
    }
}

engine::Sequence MainMenu::HideScreen() {
    // The screens over the menu use the top of the canvas.
    slidIn = false;
    ShowTicker(false);
    AudioController::PlaySFX(AudioController::SFXid::panelSlideOut);
    letsPlay.SetVisible(false);
    for (float t = 0; t < kSlideSeconds;) {
        t += engine::Time::Delta();
        PlaceBottomPanel(1 - t / kSlideSeconds);
        co_await engine::NextFrame{};
    }
    PlaceBottomPanel(0);
    co_await engine::Seconds{kHiddenRestSeconds};
}

}  // namespace spades
