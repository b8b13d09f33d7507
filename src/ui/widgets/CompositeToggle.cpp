/*
 * Mirrors a toggle's state in the visibility of two pictures. Start paints them and listens for
 * later changes, while Init sets the state from code and can add a caller's listener.
 */
#include "ui/widgets/CompositeToggle.h"

#include "engine/Ref.h"

namespace spades {

CompositeToggle::CompositeToggle(engine::Toggle toggle, engine::Group off, engine::Group on, bool reverse)
    : Object("CompositeToggle"),
      thisToggle(std::move(toggle)),
      offImage(std::move(off)),
      onImage(std::move(on)),
      useToggleOn(reverse) {}

void CompositeToggle::Start() {
    // The listener below hears only changes, so the state the toggle already has must be painted
    // here.
    ShowState();
    const engine::Ref<CompositeToggle> self(*this);
    thisToggle.OnChanged([self](bool value) {
        if (self) {
            self->togglePressed(value);
        }
    });
}

void CompositeToggle::Init(bool isOn, std::function<void(bool)> callback) {
    thisToggle.SetOn(isOn);
    // Setting the toggle from code isn't reported, so the pictures are refreshed by hand.
    ShowState();
    if (callback) {
        // The listener goes with this switch, not with the screen that holds the toggle.
        const engine::Ref<CompositeToggle> self(*this);
        thisToggle.OnChanged([self, callback = std::move(callback)](bool value) {
            if (self) {
                callback(value);
            }
        });
    }
}

void CompositeToggle::ShowState() const {
    // With no toggle there is no state to show, and both pictures stay as they are.
    if (!thisToggle.IsBound()) {
        return;
    }
    togglePressed(thisToggle.IsOn());
    if (useToggleOn) {
        reverseTogglePressed(!thisToggle.IsOn());
    }
}

void CompositeToggle::togglePressed(bool newValue) const {
    onImage.SetVisible(newValue);
    offImage.SetVisible(!newValue);
}

void CompositeToggle::reverseTogglePressed(bool newValue) const {
    onImage.SetVisible(!newValue);
    offImage.SetVisible(newValue);
}

}  // namespace spades
