/*
 * Takes a new address from its field through the checks and the event log to the account service,
 * then into the player's stored record. A failed check or a refusal only raises an alert, so the
 * form stays open for another try.
 */
#include "ui/account/ChangeEmailScreen.h"

#include "data/LocalDataManager.h"
#include "data/RegexUtilities.h"
#include "engine/ScreenRegistry.h"
#include "services/AnalyticsController.h"
#include "services/PlayerDataController.h"
#include "ui/account/AccountPopups.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<ChangeEmailScreen>();

}  // namespace

void ChangeEmailScreen::Awake() {
    newEmail = Find<engine::InputField>("newEmail");
    AccountFormScreen::Awake();
}

void ChangeEmailScreen::OnConfirmButtonPressed() {
    // This one copy is checked, sent and later stored, so editing the field while the answer is
    // pending changes nothing.
    const std::string email = newEmail.Value();
    if (email.empty()) {
        AccountPopups::Alert(kTypeEmail);
        return;
    }
    if (!RegexUtilities::IsValidEmail(email)) {
        AccountPopups::Alert(kNotValid);
        return;
    }
    AnalyticsController::LogEvent(kConfirmEvent);
    PlayerDataController* players = PlayerDataController::Instance();
    if (players == nullptr) {
        return;
    }
    const engine::Ref<engine::Object> self(*this);
    players->ChangeEmail(email, [self, email](ServerHandler::ResponseType result) {
        if (result != ServerHandler::ResponseType::Success) {
            AccountPopups::Alert(kRefused);
            return;
        }
        // The account has the new address: the record and the profile take it too.
        if (PlayerDataController* players = PlayerDataController::Instance()) {
            // Works on a copy of the whole record, so every field but the address goes back as it
            // was.
            PlayerInfo record = PlayerDataController::CurrentPlayer();
            record.email = email;
            players->UpdateLocalPlayerInfo(record);
        }
        // The screen closes when the message is dismissed, and only if nothing else has come on
        // top by then.
        AccountPopups::Show(kSuccessTitle, kUpdated, [self] { AccountPopups::CloseIfOnTop(self); });
    });
}

}  // namespace spades
