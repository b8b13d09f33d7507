/*
 * Offers the blind bid choices and passes the chosen amount to a callback. A button name is looked
 * up in kAnswers, BidSelected reports the amount, and HideScreen fades the dialog out and destroys
 * it. The caller sets the callback through SetCallback after ShowUI; without one, a choice just
 * closes the dialog.
 */
#include "game/table/PlayerBlindBidDialog.h"

#include "engine/Scene.h"
#include "engine/ScreenRegistry.h"
#include "engine/Templates.h"
#include "ui/ScreenManager.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<PlayerBlindBidDialog>();

struct Answer {
    std::string_view button;
    int amount;
};
// Names must match the template's buttons. Blind7 answers 7, and a name not listed here does
// nothing.
constexpr Answer kAnswers[] = {{"Blind6", 6}, {"Blind7", 7}, {"Blind0", 0}};

}  // namespace

engine::Ref<PlayerBlindBidDialog> PlayerBlindBidDialog::ShowUI(const engine::Group& messageContainer) {
    auto made = engine::Templates::InstantiateIn<PlayerBlindBidDialog>(kTemplate, messageContainer);
    SetInstance(made);
    return made;
}

void PlayerBlindBidDialog::Awake() {
    canvasGroup = Find<engine::Group>("PlayerBlindBidDialog");
    StartSequence(ScreenManager::FadeScreen(canvasGroup, 0, 1));
}

PlayerBlindBidDialog& PlayerBlindBidDialog::SetCallback(std::function<void(int)> callback) {
    onBidSelected = std::move(callback);
    return *this;
}

void PlayerBlindBidDialog::OnButtonPressed(const std::string& name) {
    for (const Answer& answer : kAnswers) {
        if (name == answer.button) {
            BidSelected(answer.amount);
        }
    }
}

void PlayerBlindBidDialog::BidSelected(int bid) {
    // The callback runs before the fade begins, so the caller has the bid while the dialog is
    // still on screen.
    if (onBidSelected) {
        onBidSelected(bid);
    }
    StartSequence(HideScreen());
}

engine::Sequence PlayerBlindBidDialog::HideScreen() {
    co_await ScreenManager::FadeScreen(canvasGroup, 1, 0);
    // Set only after the fade and before the destruction, so IsPopupFinished stays false while the
    // dialog is fading.
    finished = true;
    engine::Scene::Destroy(*this);
}

}  // namespace spades
