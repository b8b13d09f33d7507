#include "ui/widgets/ButtonExtraEvents.h"

namespace spades {

ButtonExtraEvents::ButtonExtraEvents(engine::Button button, engine::Text text, AudioController::SFXid sound)
    : Object("ButtonExtraEvents"), SFXToPlay(sound), button(std::move(button)), text(std::move(text)) {}

void ButtonExtraEvents::OnPointerDown() const {
    if (!button.IsBound() || button.Interactable()) {
        AudioController::PlaySFX(SFXToPlay);
    }
}

void ButtonExtraEvents::Update() {
    if (button.IsBound() && text.IsBound()) {
        text.SetOpacity(button.Interactable() ? 1 : kDisabledLabelOpacity);
    }
}

}  // namespace spades
