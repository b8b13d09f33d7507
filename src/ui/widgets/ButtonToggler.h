#pragma once
// A two-state switch made of three objects of a template: one shown while on, one while off, and one
// over them while the switch can't be used. The template's two buttons of the switch report to the
// screen, which hands their choice to OnButtonPressed.

#include "engine/Event.h"
#include "engine/Handles.h"
#include "engine/Object.h"

namespace spades {

class ButtonToggler : public engine::Object {
public:
    ButtonToggler(engine::Group on, engine::Group off, engine::Group disabled);

    bool IsOn() const { return isOn; }
    // Shows `on` or `off`; raises nothing.
    void SetIsOn(bool value);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // The player's choice: sets the state, then raises OnToggle. A button of its own by name still
    // reaches the object's handler.
    using engine::Object::OnButtonPressed;
    void OnButtonPressed(bool value);

    engine::Event<bool> OnToggle;

protected:
    void Awake() override;

private:
    engine::Group on;
    engine::Group off;
    engine::Group disabled;
    bool isOn = false;
    bool interactable = true;
};

}  // namespace spades
