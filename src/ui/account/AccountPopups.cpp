/*
 * Shows one-button messages, checks typed credentials and pops screens without keeping any state.
 * The popup and the screen manager are looked up afresh on each call, and a call that finds none
 * does nothing.
 */
#include "ui/account/AccountPopups.h"

#include "data/RegexUtilities.h"

namespace spades {

void AccountPopups::Show(const Wording& title, const Wording& message, PopupUI::Action ok) {
    // When no popup comes back, `ok` is dropped without being run.
    if (const auto popup = PopupUI::ShowUI(PopupType::PopupOneButton)) {
        popup->SetData(title.Text(), message.Text(), std::move(ok), {});
    }
}

bool AccountPopups::CredentialsTyped(const std::string& email, const std::string& password,
                                     const Wording& incomplete, const Wording& notAnEmail) {
    if (email.empty() || password.empty()) {
        Alert(incomplete);
        return false;
    }
    if (!RegexUtilities::IsValidEmail(email)) {
        Alert(notAnEmail);
        return false;
    }
    return true;
}

void AccountPopups::CloseIfOnTop(const engine::Ref<engine::Object>& screen) {
    const auto manager = ScreenManager::Instance();
    if (!screen || !manager) {
        return;
    }
    const auto screens = manager->Screens();
    if (!screens.empty() && screens.back() == screen) {
        manager->RemoveScreen();
    }
}

void AccountPopups::CloseAll() {
    if (const auto manager = ScreenManager::Instance()) {
        manager->RemoveAllScreen();
    }
}

std::string Trimmed(const std::string& text) {
    constexpr auto kBlanks = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) {
        return "";
    }
    // For " ab " the first non-blank is at 1 and the last at 2, giving a length of 2 - 1 + 1 = 2.
    // The second search cannot fail, since the first found a character.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace spades
