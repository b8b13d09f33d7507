/*
 * Hosts the audio panel in the screen's "AudioPanel" group, under the event name "Audio". The
 * panel handles its own controls; this screen acts only on Close, saving the settings before it
 * leaves the stack.
 */
#include "ui/options/AudioMenu.h"

#include "engine/ScreenRegistry.h"
#include "ui/options/SettingsClose.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<AudioMenu>();

}  // namespace

void AudioMenu::Awake() {
    FadingScreen::Awake();
    panel = engine::Templates::InstantiateIn<AudioElementUI>(AudioElementUI::kTemplate,
                                                             Find<engine::Group>("AudioPanel"), kEventScreen);
}

void AudioMenu::OnButtonPressed(const std::string& name) {
    if (name != "Close") {
        return;
    }
    SaveSettings();
    CloseTopScreen();
}

}  // namespace spades
