/*
 * Declares a form whose three fields are bound in Awake and read afresh at each confirm press,
 * with its messages held as compile-time constants.
 */
#pragma once
// Changes the signed-in account's password: the new one is typed twice, and the account service, given
// the current one, replaces it.

#include <string>

#include "engine/Handles.h"
#include "ui/Wording.h"
#include "ui/account/AccountFormScreen.h"

namespace spades {

class ChangePasswordScreen : public AccountFormScreen<ChangePasswordScreen> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Options/ChangePasswordScreen";

    static constexpr auto kConfirmEvent = "ChangePass_Confirm_submit";
    // Shown for a new password that is empty or all white space; an empty current password does
    // not bring it up.
    static constexpr Wording kTypePassword{"ChangePasswordScreen", "TypePassword",
                                           "Pleasy type a password to continue."};
    // Comes after the blank check, so two empty fields give kTypePassword instead.
    static constexpr Wording kMismatch{"ChangePasswordScreen", "Mismatch",
                                       "The password and password confirmation do not match."};
    static constexpr Wording kErrorTitle{"ChangePasswordScreen", "ErrorTitle", "ERROR"};
    // Stands for every answer but Success, whatever the reason of the failure.
    static constexpr Wording kNotUpdated{"ChangePasswordScreen", "NotUpdated",
                                         "Your password could not be updated."};
    static constexpr Wording kSuccessTitle{"ChangePasswordScreen", "SuccessTitle", "SUCCESS"};
    static constexpr Wording kUpdated{"ChangePasswordScreen", "Updated",
                                      "Your password was succesfully updated."};

    void OnConfirmButtonPressed() override;

protected:
    void Awake() override;

private:
    // Passed to the service as typed, with no check on this side.
    engine::InputField currentPassword;
    engine::InputField newPassword;
    engine::InputField confirmPassword;
};

}  // namespace spades
