/*
 * Gives template buttons their press sound through a hook that PutOnKitButtons registers with the
 * template system. For a button with the sound property, PutOn makes a component under the owner,
 * and Awake then listens for the press. Each press passes two checks, the screen's in HeardPress
 * and the button's own in OnPointerDown, before the sound plays.
 */
#include "ui/widgets/ButtonExtraEvents.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "ui/UIBase.h"

namespace spades {
namespace {

// The screen or popup that an object belongs to: the object itself or its nearest such ancestor.
const UIBase* ScreenOf(const engine::Object& object) {
    for (const engine::Object* each = &object; each != nullptr; each = each->Parent()) {
        if (const auto* screen = dynamic_cast<const UIBase*>(each)) {
            return screen;
        }
    }
    return nullptr;
}

void PutOn(engine::Object& owner, engine::ItemLink button, std::string_view sound) {
    const UIBase* screen = ScreenOf(owner);
    // Such a screen plays its own button sounds, so a component here would sound the press twice.
    if (screen != nullptr && screen->SoundsItsButtons()) {
        return;
    }
    // An unknown sound name costs the button its component, with a warning, but doesn't stop the
    // template.
    const auto effect = AudioController::EffectNamed(sound);
    if (!effect) {
        engine::Log::Warning("a button of '{}' asks for the sound '{}', which the game doesn't have",
                             owner.Name(), sound);
        return;
    }
    // No label is passed, so Update never dims anything for buttons made this way.
    engine::Scene::Create<ButtonExtraEvents>(&owner, engine::Button(std::move(button)), engine::Text{},
                                             *effect);
}

}  // namespace

ButtonExtraEvents::ButtonExtraEvents(engine::Button button, engine::Text text, AudioController::SFXid sound)
    : Object("ButtonExtraEvents"), SFXToPlay(sound), button(std::move(button)), text(std::move(text)) {}

void ButtonExtraEvents::PutOnKitButtons() {
    engine::Templates::SetButtonComponent(kSoundProperty, &PutOn);
}

void ButtonExtraEvents::Awake() {
    const engine::Ref<ButtonExtraEvents> self(*this);
    button.OnPressDown([self] {
        if (self) {
            self->HeardPress();
        }
    });
}

void ButtonExtraEvents::HeardPress() const {
    const UIBase* screen = ScreenOf(*this);
    // A button outside any screen has nothing to block it and goes straight to the button check.
    if (screen == nullptr || screen->TakesInput()) {
        OnPointerDown();
    }
}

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
