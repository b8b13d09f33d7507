/*
 * Finds its input fields by name, fills them from the local save and routes named button presses
 * through one table to member functions. Registering reads the fields once, runs the checks in a
 * fixed order, and either alerts the first failure or passes the values to the authentication
 * controller. The outcome comes back to a static callback, which picks the popup from the error
 * text alone and uses nothing of the screen.
 */
#include "ui/account/RegisterScreen.h"

#include "data/LocalDataManager.h"
#include "data/RegexUtilities.h"
#include "engine/ScreenRegistry.h"
#include "services/AuthenticationController.h"
#include "services/PlayerDataController.h"
#include "ui/account/AccountPopups.h"
#include "ui/account/LoginScreen.h"
#include "ui/account/ProfanityFilter.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<RegisterScreen>();

}  // namespace

const MenuButton<RegisterScreen> RegisterScreen::kButtons[] = {
    {"Close", "", &RegisterScreen::Close},
    {"Register", kRegisterEvent, &RegisterScreen::Register},
    {"Login", kLoginEvent, &RegisterScreen::OpenLogin},
    {"Policy", "", &RegisterScreen::OpenPolicy},
};

void RegisterScreen::Awake() {
    FadingScreen::Awake();
    emailInput = Find<engine::InputField>("emailInput");
    passwordInput = Find<engine::InputField>("passwordInput");
    displayNameInput = Find<engine::InputField>("displayNameInput");
    locationInput = Find<engine::InputField>("locationInput");
    numberInput = Find<engine::InputField>("numberInput");
}

// The fields start with what the device already knows of the player. The location comes from the saved
// record, shown only once a backup location has been kept.
void RegisterScreen::Start() {
    FadingScreen::Start();
    const LocalDataManager* save = LocalDataManager::Instance();
    // Without a save the fields keep whatever the template gave them.
    if (save == nullptr) {
        return;
    }
    // The stored name may be the kNoName placeholder, which must not be offered as if the player
    // had chosen it.
    if (!save->BackupName.empty() && save->BackupName != LocalDataManager::kNoName) {
        displayNameInput.SetText(save->BackupName);
    }
    if (!save->SavedPlayer.email.empty()) {
        emailInput.SetText(save->SavedPlayer.email);
    }
    if (!save->BackupLocation.empty()) {
        locationInput.SetText(save->SavedPlayer.location);
    }
}

void RegisterScreen::OnButtonPressed(const std::string& name) {
    PressMenuButton<RegisterScreen>(*this, kButtons, name);
}

void RegisterScreen::Register() {
    const std::string name = Trimmed(displayNameInput.Value());
    const std::string email = Trimmed(emailInput.Value());
    const std::string password = Trimmed(passwordInput.Value());
    const std::string location = Trimmed(locationInput.Value());
    // The number is passed on as typed and no check below looks at it, so leaving it blank doesn't
    // stop the registration.
    const std::string number = numberInput.Value();
    // The first check that fails is the one the player is told of.
    const struct {
        bool fails;
        Wording message;
    } checks[] = {
        {name.empty() || email.empty() || location.empty() || password.empty(), kCompleteAll},
        {!RegexUtilities::IsValidEmail(email), kRetypeEmail},
        {!ProfanityFilter::IsClean(name), kRetypeName},
        {!ProfanityFilter::IsClean(location), kRetypeLocation},
    };
    for (const auto& check : checks) {
        if (check.fails) {
            AccountPopups::Alert(check.message);
            return;
        }
    }
    AuthenticationController::Instance().RegisterManual(name, email, location,
                                                        PlayerDataController::PlatformText(), password,
                                                        number, &RegisterScreen::Answered);
}

// After a refusal the screen stays with the fields as typed, for another try.
void RegisterScreen::Answered(const std::optional<std::string>& error) {
    // No value means success. Otherwise the mark is searched for anywhere in the error, with case
    // counting, and other texts get the general message.
    if (!error) {
        AccountPopups::Show(kSuccessTitle, kCreated, &AccountPopups::CloseAll);
    } else if (error->find(kTakenMark) != std::string::npos) {
        AccountPopups::Alert(kTaken);
    } else {
        AccountPopups::Alert(kFailed);
    }
}

void RegisterScreen::Close() {
    if (const auto manager = ScreenManager::Instance()) {
        manager->RemoveScreen();
    }
}

void RegisterScreen::OpenLogin() {
    LoginScreen::ShowUI();
}

void RegisterScreen::OpenPolicy() {
    // Calling an empty std::function throws, so the test has to stay.
    if (openPolicy) {
        openPolicy();
    }
}

}  // namespace spades
