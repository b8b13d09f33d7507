#pragma once
// The full screen that carries the audio settings panel in the menus. Closing it saves the settings.

#include <string>

#include "ui/FadingScreen.h"
#include "ui/options/AudioElementUI.h"

namespace spades {

class AudioMenu : public FadingScreen<AudioMenu> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Options/AudioMenu";
    // The panel's host in the sound switch's events.
    static constexpr auto kEventScreen = "Audio";

protected:
    void Awake() override;
    void OnButtonPressed(const std::string& name) override;

private:
    engine::Ref<AudioElementUI> panel;
};

}  // namespace spades
