#include "ui/account/LoginScreen.h"

#include "data/RegexUtilities.h"
#include "engine/ScreenRegistry.h"
#include "services/AnalyticsController.h"
#include "services/ServerHandler.h"
#include "ui/account/AccountPopups.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<LoginScreen>();

using Response = ServerHandler::ResponseType;

bool IsBlank(const std::string& text) {
    return Trimmed(text).empty();
}

// A sign-in that the backend answered: it signs in and goes back to the main menu, unless another popup
// (the backend's own, say) is open, which the player reads first where he is.
void LoginAnswered(Response result) {
    if (result != Response::Success && result != Response::NewUser) {
        AccountPopups::Alert(LoginScreen::kUnrecognized);
        return;
    }
    if (!AccountPopups::IsPopupOpen()) {
        AccountPopups::Show(LoginScreen::kSuccessTitle, LoginScreen::kLoggedIn, &AccountPopups::CloseAll);
    }
}

void ResetAnswered(Response result) {
    if (result == Response::Success) {
        AccountPopups::Show(LoginScreen::kSuccessTitle, LoginScreen::kResetSent);
    } else {
        AccountPopups::Show(LoginScreen::kUnregisteredTitle, LoginScreen::kUnregistered);
    }
}

}  // namespace

const MenuButton<LoginScreen> LoginScreen::kButtons[] = {
    {"Login", "", &LoginScreen::LoginButtonPressed},
    {"ForgotPassword", "", &LoginScreen::ForgotPasswordPressed},
    {"SocialLogin", "", &LoginScreen::SocialLoginButtonPressed},
    {"Close", "", &LoginScreen::CloseButtonPressed},
};

void LoginScreen::Awake() {
    FadingScreen::Awake();
    emailInput = Find<engine::InputField>("emailInput");
    passwordInput = Find<engine::InputField>("passwordInput");
}

void LoginScreen::OnButtonPressed(const std::string& name) {
    PressMenuButton<LoginScreen>(*this, kButtons, name);
}

// A field of blanks counts as filled here: the address check then turns it away.
void LoginScreen::LoginButtonPressed() {
    const std::string email = emailInput.Value();
    const std::string password = passwordInput.Value();
    if (!AccountPopups::CredentialsTyped(email, password, kCompleteAll, kRetypeEmail)) {
        return;
    }
    AnalyticsController::LogEvent(kLoginEvent);
    if (ServerHandler* server = ServerHandler::Instance()) {
        server->LoginAsCustom(email, password, &LoginAnswered);
    }
}

void LoginScreen::ForgotPasswordPressed() {
    const std::string email = emailInput.Value();
    if (IsBlank(email)) {
        AccountPopups::Alert(kEnterEmail);
        return;
    }
    if (!RegexUtilities::IsValidEmail(email)) {
        AccountPopups::Alert(kRetypeEmail);
        return;
    }
    AnalyticsController::LogEvent(kResetEvent);
    if (ServerHandler* server = ServerHandler::Instance()) {
        server->ForgotPassword(email, &ResetAnswered);
    }
}

// Whatever the social sign-in answers, every screen closes: a refused one leaves the player signed out at
// the main menu.
void LoginScreen::SocialLoginButtonPressed() {
    if (ServerHandler* server = ServerHandler::Instance()) {
        server->LoginAsSocial([](Response) { AccountPopups::CloseAll(); });
    }
}

void LoginScreen::CloseButtonPressed() {
    if (const auto manager = ScreenManager::Instance()) {
        manager->RemoveScreen();
    }
}

}  // namespace spades
