#pragma once
// A switch that shows one of two pictures for its state: the "on" picture while it is on and the "off"
// picture while it is off, or the other way round when it is wired to the reverse change.

#include <functional>

#include "engine/Handles.h"
#include "engine/Object.h"

namespace spades {

class CompositeToggle : public engine::Object {
public:
    CompositeToggle(engine::Toggle toggle, engine::Group offImage, engine::Group onImage,
                    bool useToggleOn = false);

    // Sets up the pictures, puts the switch in `isOn` without reporting it, and lets `callback` hear the
    // player's changes.
    void Init(bool isOn, std::function<void(bool)> callback);
    void togglePressed(bool newValue) const;
    void reverseTogglePressed(bool newValue) const;

protected:
    void Start() override;

private:
    void ShowState() const;

    engine::Toggle thisToggle;
    engine::Group offImage;
    engine::Group onImage;
    bool useToggleOn;
};

}  // namespace spades
