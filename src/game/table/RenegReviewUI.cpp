/*
 * Shows two card pictures side by side until the player closes the view. Awake binds the handles
 * and starts the fade-in, SetData puts in the pictures, and the Close button leads to HideScreen,
 * which destroys the view after fading it out.
 */
#include "game/table/RenegReviewUI.h"

#include "engine/Scene.h"
#include "engine/ScreenRegistry.h"
#include "engine/Templates.h"
#include "services/AnalyticsController.h"
#include "ui/AudioController.h"
#include "ui/ScreenManager.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<RenegReviewUI>();

}  // namespace

engine::Ref<RenegReviewUI> RenegReviewUI::ShowUI(const engine::Group& messageContainer) {
    auto made = engine::Templates::InstantiateIn<RenegReviewUI>(kTemplate, messageContainer);
    SetInstance(made);
    return made;
}

void RenegReviewUI::Awake() {
    AnalyticsController::LogEvent("GP_RenegReview_but");
    canvasGroup = Find<engine::Group>("RenegReview");
    lead = Find<engine::Image>("lead");
    played = Find<engine::Image>("played");
    // Made transparent before the fade is started, so the cards are not seen at full opacity
    // first.
    canvasGroup.SetOpacity(0);
    StartSequence(ShowScreen());
}

void RenegReviewUI::Start() {
    AudioController::PlaySFX(AudioController::SFXid::msgSlideOut);
}

// Needs the image handles that Awake binds, so it can be called only once the view has been made.
void RenegReviewUI::SetData(std::string_view leadSprite, std::string_view playedSprite) {
    lead.SetPicture(leadSprite);
    played.SetPicture(playedSprite);
}

engine::Sequence RenegReviewUI::ShowScreen() {
    co_await ScreenManager::FadeScreen(canvasGroup, 0, 1);
}

engine::Sequence RenegReviewUI::HideScreen() {
    co_await ScreenManager::FadeScreen(canvasGroup, 1, 0);
    // Destroyed only after the fade, which still works on this view's canvasGroup.
    engine::Scene::Destroy(*this);
}

void RenegReviewUI::OnButtonPressed(const std::string& name) {
    // The flag keeps a second press during the fade from starting another HideScreen, which would
    // destroy the view twice.
    if (name == "Close" && !closing) {
        closing = true;
        StartSequence(HideScreen());
    }
}

}  // namespace spades
