#pragma once
// Plays a sound when its button is pressed down, and shows the button's label at half opacity while the
// button can't be pressed. Every button of the kit carries one, made with its template: the button names
// its sound in its template, and the one made here hears the button's press-down itself.

#include <string_view>

#include "engine/Handles.h"
#include "engine/Object.h"
#include "ui/AudioController.h"

namespace spades {

class ButtonExtraEvents : public engine::Object {
public:
    static constexpr float kDisabledLabelOpacity = 0.5f;
    // The property in which a kit button names its sound ("buttonPress", "closePress").
    static constexpr auto kSoundProperty = "pressSound";

    // `button` or `text` may be unbound: a missing button counts as pressable, a missing label stays.
    ButtonExtraEvents(engine::Button button, engine::Text text,
                      AudioController::SFXid sound = AudioController::SFXid::buttonPress);

    // From now on each kit button of a new template carries one, but for the buttons of a screen that
    // sounds its buttons itself. The program calls it once, before its first template.
    static void PutOnKitButtons();

    // Plays the sound unless the button is there and can't be pressed.
    void OnPointerDown() const;

    AudioController::SFXid SFXToPlay;

protected:
    void Awake() override;
    void Update() override;

private:
    // A press-down of the button: silent while its screen takes no input (hidden, fading out, covered).
    void HeardPress() const;

    engine::Button button;
    engine::Text text;
};

}  // namespace spades
