#pragma once
// What every screen, popup and dialog of the shell shares whatever its class: the player's buttons reach
// it only while it is active, not fading out, and not lying under an open popup.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"

namespace spades {

class UIBase : public engine::Object {
public:
    // The template's buttons report here by name; they reach the screen's own dispatch below only while
    // the screen takes input, so a tap that lands in the same frame as a popup or a fade goes nowhere.
    void OnButtonPressed(std::string_view sender) final;
    void OnButtonDown(std::string_view sender) final;

    bool TakesInput() const;
    // Whether the screen plays its buttons' press sound itself, so that its kit buttons carry none.
    virtual bool SoundsItsButtons() const { return false; }
    // Set by the screen stack from the start of the screen's hide until its next show.
    bool IsHiding() const { return hiding; }
    void SetHiding(bool value) { hiding = value; }

    // Whether an open popup lies over the object: made later beside it or above it, or made inside it.
    static bool IsCovered(const engine::Object& object);
    // The container of dynamically made screens and popups: "CanvasUIRoot" / "DynamicObjects".
    static engine::Object* DynamicObjects();

protected:
    // The screen's dispatch on the pressed object's name.
    virtual void OnButtonPressed(const std::string& /*name*/) {}
    virtual void OnButtonDown(const std::string& /*name*/) {}

    // From now until it is destroyed, this object takes every tap meant for what lies under it.
    void BlockWhatLiesUnder();

private:
    static inline std::vector<engine::Ref<engine::Object>> blockers;
    bool hiding = false;
};

}  // namespace spades
