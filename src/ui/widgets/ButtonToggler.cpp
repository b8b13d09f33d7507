/*
 * Keeps two flags in step with the visibility of the template parts that show them.
 */
#include "ui/widgets/ButtonToggler.h"

namespace spades {

ButtonToggler::ButtonToggler(engine::Group onPart, engine::Group offPart, engine::Group disabledPart)
    : Object("ButtonToggler"),
      on(std::move(onPart)),
      off(std::move(offPart)),
      disabled(std::move(disabledPart)) {}

void ButtonToggler::Awake() {
    // The template's own visibility decides the starting state; the off part isn't consulted.
    isOn = on.Visible();
    interactable = !disabled.Visible();
}

void ButtonToggler::SetIsOn(bool value) {
    isOn = value;
    on.SetVisible(value);
    off.SetVisible(!value);
}

void ButtonToggler::SetInteractable(bool value) {
    interactable = value;
    disabled.SetVisible(!value);
}

void ButtonToggler::OnButtonPressed(bool value) {
    // Set before raising, so a listener that reads IsOn() sees the new value.
    SetIsOn(value);
    OnToggle.Raise(value);
}

}  // namespace spades
