#include "ui/options/AudioMenu.h"

#include "data/LocalDataManager.h"
#include "ui/ScreenManager.h"

namespace spades {

void AudioMenu::Awake() {
    FadingScreen::Awake();
    panel = engine::Templates::InstantiateIn<AudioElementUI>(AudioElementUI::kTemplate,
                                                             Find<engine::Group>("AudioPanel"), kEventScreen);
}

void AudioMenu::OnButtonPressed(const std::string& name) {
    if (name != "Close") {
        return;
    }
    if (LocalDataManager* save = LocalDataManager::Instance()) {
        save->Save();
    }
    if (const auto manager = ScreenManager::Instance()) {
        manager->RemoveScreen();
    }
}

}  // namespace spades
