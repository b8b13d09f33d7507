#pragma once
// Changes the signed-in account's e-mail address: the new address is checked, sent to the account
// service, and on its acceptance written into the player's record and profile.

#include <string>

#include "engine/Handles.h"
#include "ui/Wording.h"
#include "ui/account/AccountFormScreen.h"

namespace spades {

class ChangeEmailScreen : public AccountFormScreen<ChangeEmailScreen> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Options/ChangeEmailScreen";

    static constexpr auto kConfirmEvent = "ChangeEmail_Confirm_submit";
    static constexpr Wording kTypeEmail{"ChangeEmailScreen", "TypeEmail",
                                        "Pleasy type an e-mail to continue."};
    static constexpr Wording kNotValid{"ChangeEmailScreen", "NotValid",
                                       "The e-mail you entered may not be valid. Please try again."};
    static constexpr Wording kRefused{
        "ChangeEmailScreen", "Refused",
        "Please retype your e-mail. The e-mail you entered is already taken or invalid.\nPlease try again."};
    static constexpr Wording kSuccessTitle{"ChangeEmailScreen", "SuccessTitle", "SUCCESS"};
    static constexpr Wording kUpdated{"ChangeEmailScreen", "Updated", "Your e-mail was succesfully updated."};

    void OnConfirmButtonPressed() override;

protected:
    void Awake() override;

private:
    engine::InputField newEmail;
};

}  // namespace spades
