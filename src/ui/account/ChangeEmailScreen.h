#pragma once
// Changes the signed-in account's e-mail address: the new address is checked, sent to the account
// service, and on its acceptance written into the player's record and profile.

#include <string>

#include "engine/Handles.h"
#include "ui/BaseUI.h"
#include "ui/Wording.h"

namespace spades {

class ChangeEmailScreen : public BaseUI<ChangeEmailScreen> {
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

    static engine::Ref<ChangeEmailScreen> ShowUI() { return InstantiatePrefab(kTemplate, true); }

    void OnConfirmButtonPressed();
    void OnCloseButtonPressed();

protected:
    void Awake() override;
    void OnButtonPressed(const std::string& name) override;

private:
    engine::InputField newEmail;
};

}  // namespace spades
