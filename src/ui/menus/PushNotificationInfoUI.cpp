/*
 * Closing the explainer registers for push messages, if there is a notificator, and then removes
 * the screen; presses of any other name are ignored.
 */
#include "ui/menus/PushNotificationInfoUI.h"

#include "engine/ScreenRegistry.h"
#include "services/PushNotificator.h"
#include "ui/ScreenManager.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<PushNotificationInfoUI>();

}  // namespace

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
