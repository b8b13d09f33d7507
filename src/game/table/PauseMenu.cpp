#include "game/table/PauseMenu.h"

#include "engine/Templates.h"
#include "engine/Time.h"
#include "game/table/HouseRulesViewer.h"
#include "game/table/TableScreens.h"

namespace spades {

engine::Ref<PauseMenu> PauseMenu::ShowUI(Game game) {
    if (!instance) {
        instance = engine::Templates::Instantiate<PauseMenu>(kTemplate, TableScreens::DynamicObjects(),
                                                             std::move(game));
    }
    return instance;
}

void PauseMenu::Awake() {
    canvasGroup = Find<engine::Group>("PauseMenu");
    title = Find<engine::Text>("title");
    canvasGroup.SetOpacity(0);
}

void PauseMenu::Start() {
    if (game.online) {
        title.SetText("Exit Game?");
    }
    StartSequence(ShowScreen());
}

void PauseMenu::OnDestroy() {
    if (instance.Get() == this) {
        instance = {};
    }
}

engine::Sequence PauseMenu::ShowScreen() {
    co_await TableScreens::Fade(canvasGroup, 0, 1);
}

engine::Sequence PauseMenu::CloseScreen(std::function<void()> onFinished) {
    co_await TableScreens::Fade(canvasGroup, 1, 0);
    if (onFinished) {
        onFinished();
    }
}

void PauseMenu::OnButtonPressed(std::string_view name) {
    if (name == "Close") {
        StartSequence(CloseScreen([this] {
            instance = {};
            engine::Scene::Destroy(*this);
            engine::Time::SetScale(1);
        }));
    } else if (name == "Rules") {
        HouseRulesViewer::ShowUI(game.online);
    }
}

void PauseMenu::ExitConfirmed() {
    std::function<void()> exit = game.exitTable;
    instance = {};
    engine::Scene::Destroy(*this);
    if (exit) {
        exit();
    }
}

}  // namespace spades
