#pragma once
// Creates an account with e-mail and password and fills the profile with a display name, a location, the
// build's platform and an optional phone number. The fields are checked, the name and the location go
// through the profanity filter, and the registration's answer is told in the shared popup. It also leads
// to the login screen and to the privacy policy.

#include <functional>
#include <optional>
#include <string>

#include "engine/Handles.h"
#include "ui/FadingScreen.h"
#include "ui/Wording.h"
#include "ui/options/MenuButtons.h"

namespace spades {

class RegisterScreen : public FadingScreen<RegisterScreen> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Leaderboard/RegisterScreen";
    static constexpr auto kPolicyPath = "/policies/privacy-policy";

    static constexpr auto kRegisterEvent = "Reg_Register_submit";
    static constexpr auto kLoginEvent = "Reg_Login_but";
    static constexpr Wording kCompleteAll{
        "RegisterScreen", "CompleteAll",
        "Please complete all fields. All the fields must be completed for registration.\nPlease try again."};
    static constexpr Wording kRetypeEmail{
        "RegisterScreen", "RetypeEmail",
        "Please retype your e-mail. The e-mail you entered is not correct.\nPlease try again."};
    static constexpr Wording kRetypeName{
        "RegisterScreen", "RetypeName",
        "Please retype your name. The name you entered is inappropiate.\nPlease try again."};
    static constexpr Wording kRetypeLocation{
        "RegisterScreen", "RetypeLocation",
        "Please retype your location. The location you entered is inappropiate.\nPlease try again."};
    static constexpr Wording kSuccessTitle{"RegisterScreen", "SuccessTitle", "Success"};
    static constexpr Wording kCreated{"RegisterScreen", "Created", "Your account has been created!"};
    // An error text that holds this word means the address belongs to another account.
    static constexpr auto kTakenMark = "TAKEN";
    static constexpr Wording kTaken{
        "RegisterScreen", "Taken",
        "Please retype your e-mail. The e-mail you entered is already taken.\nPlease try again."};
    static constexpr Wording kFailed{"RegisterScreen", "Failed", "An error has ocurred.\nPlease try again."};

    // Opens the privacy policy, which lies at kPolicyPath on the game's web site; the app sets it from
    // the build's settings. Without it the button does nothing.
    static void SetPolicyPage(std::function<void()> open) { openPolicy = std::move(open); }

    void Register();

protected:
    void Awake() override;
    void Start() override;
    void OnButtonPressed(const std::string& name) override;

private:
    static const MenuButton<RegisterScreen> kButtons[];
    static inline std::function<void()> openPolicy;

    void Close();
    void OpenLogin();
    void OpenPolicy();
    static void Answered(const std::optional<std::string>& error);

    engine::InputField emailInput;
    engine::InputField passwordInput;
    engine::InputField displayNameInput;
    engine::InputField locationInput;
    engine::InputField numberInput;
};

}  // namespace spades
