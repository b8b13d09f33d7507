/*
 * Turns each button of the settings hub into a usage event and a step to another screen. The
 * pressed name is looked up in one table, whose row gives both the event and the method to run.
 * Some screens are opened directly, others through hooks that the program sets, and a hook that
 * isn't set makes its button do nothing beyond the event.
 */
#include "ui/options/OptionsMenu.h"

#include "data/LocalDataManager.h"
#include "engine/ScreenRegistry.h"
#include "ui/OfflineManager.h"
#include "ui/PopupUI.h"
#include "ui/account/RegisterScreen.h"
#include "ui/options/AudioMenu.h"
#include "ui/options/HouseRulesMenu.h"
#include "ui/options/SettingsClose.h"
#include "ui/options/TutorialMenu.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<OptionsMenu>();

// Buttons that need the network say so with the offline popup, and then do nothing.
bool IsOnline() {
    // With no offline manager the player counts as online, so the button goes ahead and no popup
    // appears.
    const auto offline = OfflineManager::Instance();
    return !offline || offline->IsOnlineAndShowPopupIfNot();
}

}  // namespace

// Close has an empty event and so reports nothing. A new button needs a row here with the exact
// object name from the template, or its press is ignored.
const MenuButton<OptionsMenu> OptionsMenu::kButtons[] = {
    {"Rules", "Options_HouseRules_but", &OptionsMenu::OpenHouseRules},
    {"SmackTalk", "Options_Smack_but", &OptionsMenu::OpenSmackTalk},
    {"Tutorial", "Options_Tutorial_but", &OptionsMenu::OpenTutorial},
    {"Audio", "Options_Audio_but", &OptionsMenu::OpenAudio},
    {"Profile", "Options_Profile_but", &OptionsMenu::OpenProfile},
    {"Tables", "Options_TableCol_but", &OptionsMenu::OpenTables},
    {"Decks", "Options_Decks_but", &OptionsMenu::OpenDecks},
    {"AvatarBling", "Options_AvatarBling_but", &OptionsMenu::OpenAvatarBling},
    {"Close", "", &OptionsMenu::Close},
};

void OptionsMenu::OnButtonPressed(const std::string& name) {
    PressMenuButton<OptionsMenu>(*this, kButtons, name);
}

void OptionsMenu::OpenHouseRules() {
    HouseRulesMenu::ShowUI();
}

void OptionsMenu::OpenTutorial() {
    // The usage event has already been logged by PressMenuButton, so a press while offline is
    // still counted.
    if (IsOnline()) {
        TutorialMenu::ShowUI();
    }
}

void OptionsMenu::OpenAudio() {
    AudioMenu::ShowUI();
}

// A registered player goes to the profile screen; anyone else is asked to register first.
void OptionsMenu::OpenProfile() {
    if (!IsOnline()) {
        return;
    }
    const LocalDataManager* save = LocalDataManager::Instance();
    // A missing save holder is treated like an unregistered player and leads to the popup.
    if (save != nullptr && save->SavedPlayer.isRegistered) {
        if (ShowProfileMenu) {
            ShowProfileMenu();
        }
        // Returns even when the hook is unset, so that a registered player is never asked to
        // register.
        return;
    }
    if (const auto popup = PopupUI::ShowUI(PopupType::PopupTwoButton)) {
        // Captures nothing, so it doesn't depend on this menu still existing when the player
        // answers.
        auto yes = [] { RegisterScreen::ShowUI(); };
        popup->SetData(kRegisterTitle.Text(), kRegisterMessage.Text(), yes, {});
    }
}

void OptionsMenu::OpenTables() {
    // Calling an empty std::function throws, so this and the hooks below are tested before use.
    if (ShowTableCollection) {
        ShowTableCollection();
    }
}

void OptionsMenu::OpenDecks() {
    if (ShowDeckChooser) {
        ShowDeckChooser();
    }
}

void OptionsMenu::OpenSmackTalk() {
    if (ShowSmackTalk) {
        ShowSmackTalk();
    }
}

void OptionsMenu::OpenAvatarBling() {
    if (ShowAvatarBling) {
        ShowAvatarBling();
    }
}

void OptionsMenu::Close() {
    CloseTopScreen();
}

}  // namespace spades
