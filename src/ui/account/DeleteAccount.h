#pragma once
// Deletes the signed-in account for good: the player confirms, proves it is his with e-mail and password,
// and once the account is gone the device is reset to a signed-out player.

#include <string>

#include "engine/Handles.h"
#include "ui/FadingScreen.h"
#include "ui/Wording.h"

namespace spades {

class DeleteAccount : public FadingScreen<DeleteAccount> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Options/DeleteAccount";

    static constexpr auto kDeleteEvent = "DeleteAccount_Delete_submit";
    static constexpr auto kProfileEvent = "profileOptions";
    static constexpr Wording kCompleteAll{"DeleteAccount", "CompleteAll",
                                          "All the fields must be completed for login.\nPlease try again."};
    static constexpr Wording kRetypeEmail{
        "DeleteAccount", "RetypeEmail",
        "Please retype your e-mail. The e-mail you entered is not correct.\nPlease try again."};
    static constexpr Wording kConfirmTitle{"DeleteAccount", "ConfirmTitle", "You sure 'bout this?!"};
    static constexpr Wording kConfirmMessage{
        "DeleteAccount", "ConfirmMessage",
        "Deleting you account is permanent and can not be undone. You have been warned. LOL!"};
    static constexpr Wording kUnrecognized{"DeleteAccount", "Unrecognized",
                                           "Unrecognized email or password.\nPlease try again."};
    static constexpr Wording kSuccessTitle{"DeleteAccount", "SuccessTitle", "SUCCESS!"};
    static constexpr Wording kDeleted{"DeleteAccount", "Deleted",
                                      "Your account has been deleted successfully."};
    static constexpr Wording kFailed{"DeleteAccount", "Failed", "An error has ocurred.\nPlease try again."};

    void DeleteButtonPressed();
    void CloseButtonPressed();
    // The snapshot of the player's profile choices, logged as the account goes.
    static void LogProfileOptionEvent();

protected:
    void Awake() override;
    void OnButtonPressed(const std::string& name) override;

private:
    void Confirmed(std::string email, std::string password);
    void ShowLoader(bool shown) const { loader.SetVisible(shown); }

    engine::InputField emailInput;
    engine::InputField passwordInput;
    engine::Group loader;
};

}  // namespace spades
