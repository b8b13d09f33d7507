#include "ui/menus/PushNotificationInfoUI.h"

#include "engine/ScreenRegistry.h"
#include "services/PushNotificator.h"
#include "ui/ScreenManager.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<PushNotificationInfoUI>();

}  // namespace

engine::Ref<PushNotificationInfoUI> PushNotificationInfoUI::ShowUI() {
    return InstantiatePrefab(kTemplate, true);
}

void PushNotificationInfoUI::Awake() {
    canvasGroup = Find<engine::Group>(Name());
    canvasGroup.SetOpacity(0);
}

void PushNotificationInfoUI::Start() {
    if (const auto manager = ScreenManager::Instance()) {
        manager->AddScreen(*this);
    }
}

engine::Sequence PushNotificationInfoUI::ShowScreen() {
    return ScreenManager::FadeScreen(canvasGroup, 0, 1);
}

engine::Sequence PushNotificationInfoUI::HideScreen() {
    return ScreenManager::FadeScreen(canvasGroup, 1, 0);
}

void PushNotificationInfoUI::OnButtonPressed(const std::string& name) {
    if (name != "Close") {
        return;
    }
    if (PushNotificator* push = PushNotificator::Instance()) {
        push->Register();
    }
    ScreenManager::Instance()->RemoveScreen();
}

}  // namespace spades
