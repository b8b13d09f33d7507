#pragma once
// What the account screens share: the one-button messages that report a field's fault or the backend's
// answer, the check of a typed e-mail and password, and the closing of the screen that asked.

#include <string>

#include "engine/Ref.h"
#include "ui/PopupUI.h"
#include "ui/ScreenManager.h"
#include "ui/Wording.h"

namespace spades {

class AccountPopups {
public:
    static constexpr Wording kAlert{"Popup", "Alert", "ALERT"};

    // The one-button popup, in the player's language; `ok` runs when the player closes it.
    static void Show(const Wording& title, const Wording& message, PopupUI::Action ok = {});
    static void Alert(const Wording& message) { Show(kAlert, message); }
    // Whether both are typed and the address may be one; the first fault is told with its message.
    static bool CredentialsTyped(const std::string& email, const std::string& password,
                                 const Wording& incomplete, const Wording& notAnEmail);
    // A popup is open, or still closing.
    static bool IsPopupOpen() { return static_cast<bool>(PopupUI::Instance()); }

    // Pops the screen when it is still the top of the stack; any other top is left alone.
    static void CloseIfOnTop(const engine::Ref<engine::Object>& screen);
    static void CloseAll();
};

// Leading and trailing white space removed.
std::string Trimmed(const std::string& text);

}  // namespace spades
