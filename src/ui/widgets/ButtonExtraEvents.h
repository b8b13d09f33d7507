#pragma once
// Plays a sound when its button is pressed down, and shows the button's label at half opacity while the
// button can't be pressed. Made as a child of the screen whose template holds the button; the screen
// hands it the button's press-down.

#include "engine/Handles.h"
#include "engine/Object.h"
#include "ui/AudioController.h"

namespace spades {

class ButtonExtraEvents : public engine::Object {
public:
    static constexpr float kDisabledLabelOpacity = 0.5f;

    // `button` or `text` may be unbound: a missing button counts as pressable, a missing label stays.
    ButtonExtraEvents(engine::Button button, engine::Text text,
                      AudioController::SFXid sound = AudioController::SFXid::buttonPress);

    const engine::Button& Target() const { return button; }
    void OnPointerDown() const;

    AudioController::SFXid SFXToPlay;

protected:
    void Update() override;

private:
    engine::Button button;
    engine::Text text;
};

}  // namespace spades
