#pragma once
// Signs an existing account in, with e-mail and password or through the social network, and sends a
// password-reset mail. The fields are checked before anything reaches the backend, every outcome is told
// in the shared popup, and a sign-in closes every screen, back to the main menu.

#include <string>

#include "engine/Handles.h"
#include "ui/FadingScreen.h"
#include "ui/Wording.h"
#include "ui/options/MenuButtons.h"

namespace spades {

class LoginScreen : public FadingScreen<LoginScreen> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Leaderboard/LoginScreen";

    static constexpr auto kLoginEvent = "Login_Login_submit";
    static constexpr auto kResetEvent = "Login_GetPassword_submit";
    static constexpr Wording kSuccessTitle{"LoginScreen", "SuccessTitle", "SUCCESS!"};
    static constexpr Wording kCompleteAll{
        "LoginScreen", "CompleteAll",
        "Please complete all fields. All the fields must be completed for login.\nPlease try again."};
    static constexpr Wording kRetypeEmail{
        "LoginScreen", "RetypeEmail",
        "Please retype your e-mail. The e-mail you entered is not correct.\nPlease try again."};
    static constexpr Wording kLoggedIn{"LoginScreen", "LoggedIn", "You've logged in successfully."};
    static constexpr Wording kUnrecognized{"LoginScreen", "Unrecognized",
                                           "Unrecognized email or password.\nPlease try again."};
    static constexpr Wording kEnterEmail{
        "LoginScreen", "EnterEmail",
        "Please enter your e-mail. E-mail is required to receive your password."};
    static constexpr Wording kResetSent{
        "LoginScreen", "ResetSent",
        "Your password has been sent to your e-mail. Please check your e-mail and try again."};
    static constexpr Wording kUnregisteredTitle{"LoginScreen", "UnregisteredTitle", "UNREGISTERED E-MAIL"};
    static constexpr Wording kUnregistered{"LoginScreen", "Unregistered",
                                           "Your e-mail is not registered. Please try again."};

    void LoginButtonPressed();
    void ForgotPasswordPressed();
    void SocialLoginButtonPressed();
    void CloseButtonPressed();

protected:
    void Awake() override;
    void OnButtonPressed(const std::string& name) override;

private:
    static const MenuButton<LoginScreen> kButtons[];

    engine::InputField emailInput;
    engine::InputField passwordInput;
};

}  // namespace spades
