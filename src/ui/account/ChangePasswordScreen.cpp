/*
 * Checks the new password against its confirmation, then asks the account service to replace the
 * current one. Either answer ends in a popup whose dismissal closes something: this screen alone
 * after a failure, every screen after a success.
 */
#include "ui/account/ChangePasswordScreen.h"

#include "engine/ScreenRegistry.h"
#include "services/AnalyticsController.h"
#include "services/PlayerDataController.h"
#include "ui/account/AccountPopups.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<ChangePasswordScreen>();

}  // namespace

void ChangePasswordScreen::Awake() {
    currentPassword = Find<engine::InputField>("currentPassword");
    newPassword = Find<engine::InputField>("newPassword");
    confirmPassword = Find<engine::InputField>("confirmPassword");
    AccountFormScreen::Awake();
}

// The passwords are taken exactly as typed, blanks and all; only a new password of blanks is refused.
void ChangePasswordScreen::OnConfirmButtonPressed() {
    const std::string current = currentPassword.Value();
    const std::string fresh = newPassword.Value();
    // Trimming serves this test only: "   " is refused, while " abc " passes and is sent with its
    // blanks.
    if (Trimmed(fresh).empty()) {
        AccountPopups::Alert(kTypePassword);
        return;
    }
    // An exact comparison, so "abc" and "abc " do not match.
    if (fresh != confirmPassword.Value()) {
        AccountPopups::Alert(kMismatch);
        return;
    }
    AnalyticsController::LogEvent(kConfirmEvent);
    PlayerDataController* players = PlayerDataController::Instance();
    if (players == nullptr) {
        return;
    }
    const engine::Ref<engine::Object> self(*this);
    players->ChangePassword(current, fresh, [self](ServerHandler::ResponseType result) {
        if (result != ServerHandler::ResponseType::Success) {
            // The form goes away with the message, so another try means opening it again.
            AccountPopups::Show(kErrorTitle, kNotUpdated, [self] { AccountPopups::CloseIfOnTop(self); });
            return;
        }
        AccountPopups::Show(kSuccessTitle, kUpdated, &AccountPopups::CloseAll);
    });
}

}  // namespace spades
