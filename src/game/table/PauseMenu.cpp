/*
 * Runs the pause menu from fade-in to one of two ways out. Close saves the settings, fades the
 * menu and restores the time scale, while Exit asks for confirmation in a popup and then ends in
 * ExitConfirmed, which leaves the table without a fade. The Game given to ShowUI decides the
 * wording, the coin charge and what leaving does. Both ways out clear the shared instance before
 * destroying the menu, so that a later ShowUI builds a new one.
 */
#include "game/table/PauseMenu.h"

#include "data/LocalDataManager.h"
#include "economy/CoinManager.h"
#include "engine/Scene.h"
#include "engine/ScreenRegistry.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "game/table/HouseRulesViewer.h"
#include "services/AnalyticsController.h"
#include "ui/PopupUI.h"
#include "ui/ScreenManager.h"
#include "ui/options/AudioElementUI.h"

namespace spades {
namespace {

// The constructor needs a Game, so the registry gets its own factory with a default one: offline
// and with no exitTable.
[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add(PauseMenu::kTemplate, [] {
    return engine::Ref<engine::Object>(
        engine::Templates::Instantiate<PauseMenu>(PauseMenu::kTemplate, nullptr, PauseMenu::Game{}));
});

}  // namespace

// While a menu is open, the Game passed here is ignored and the open menu keeps its own.
engine::Ref<PauseMenu> PauseMenu::ShowUI(Game game) {
    if (!Instance()) {
        SetInstance(engine::Templates::Instantiate<PauseMenu>(kTemplate, DynamicObjects(), std::move(game)));
    }
    return Instance();
}

void PauseMenu::Awake() {
    canvasGroup = Find<engine::Group>("PauseMenu");
    title = Find<engine::Text>("title");
    // Hidden until Start begins the fade, so the menu does not flash at full opacity first.
    canvasGroup.SetOpacity(0);
    engine::Templates::InstantiateIn<AudioElementUI>(
        AudioElementUI::kTemplate, Find<engine::Group>("AudioPanelSlot"), kAudioEventScreen);
}

void PauseMenu::Start() {
    if (game.online) {
        title.SetText(kOnlineTitle.Text());
    }
    StartSequence(ShowScreen());
}

engine::Sequence PauseMenu::ShowScreen() {
    co_await ScreenManager::FadeScreen(canvasGroup, 0, 1);
}

engine::Sequence PauseMenu::CloseScreen(std::function<void()> onFinished) {
    co_await ScreenManager::FadeScreen(canvasGroup, 1, 0);
    if (onFinished) {
        onFinished();
    }
}

void PauseMenu::OnButtonPressed(const std::string& name) {
    if (name == "Close") {
        // The sound settings changed on the menu's panel are kept once the menu closes.
        if (LocalDataManager* saved = LocalDataManager::Instance()) {
            saved->Save();
        }
        // The teardown waits for the fade because canvasGroup belongs to the menu. CloseScreen
        // touches no field after onFinished, which destroys the object.
        StartSequence(CloseScreen([this] {
            SetInstance({});
            engine::Scene::Destroy(*this);
            engine::Time::SetScale(1);
        }));
    } else if (name == "Rules") {
        AnalyticsController::LogEvent("GP_Pause_HouseRules_but");
        HouseRulesViewer::ShowUI(game.online);
    } else if (name == "Exit") {
        // The popup can outlive the menu, so its answer holds a Ref and tests it instead of
        // relying on this.
        const engine::Ref<PauseMenu> menu(this);
        PopupUI::ShowUI(PopupType::PopupTwoButtonWithTitleOnly)
            ->SetData((game.online ? kOnlineSureTitle : kSureTitle).Text(), "",
                      [menu] {
                          if (menu) {
                              menu->ExitConfirmed();
                          }
                      },
                      {});
    }
}

void PauseMenu::ExitConfirmed() {
    if (CoinManager* wallet = CoinManager::Instance(); wallet && game.online) {
        wallet->DebitCoins(kOnlineExitCost);
    }
    AnalyticsController::LogEvent("GP_Pause_ExitGame_submit");
    // Copied out because game belongs to the menu, which is destroyed before the call. It may be
    // empty, as in a menu made by the registry.
    const std::function<void()> exit = game.exitTable;
    SetInstance({});
    engine::Scene::Destroy(*this);
    if (exit) {
        exit();
    }
}

}  // namespace spades
