#pragma once
// The settings hub: one screen of buttons, each opening another settings screen. It stays on the stack,
// hidden, under the screen it opened, and shows again when that one closes.

#include <functional>
#include <span>
#include <string>

#include "ui/FadingScreen.h"
#include "ui/Wording.h"
#include "ui/options/MenuButtons.h"

namespace spades {

class OptionsMenu : public FadingScreen<OptionsMenu> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Options/OptionsMenu";
    static constexpr Wording kRegisterTitle{"OptionsMenu", "RegisterTitle",
                                            "Register or Login to access your profile?"};
    static constexpr Wording kRegisterMessage{
        "OptionsMenu", "RegisterMessage",
        "Registration is required to make changes to your profile, and access other game features."};

    // Opens the profile screen of a registered player; the program sets it, since that screen is built on
    // this library.
    static inline std::function<void()> ShowProfileMenu;
    // The table collection, the card-back chooser, the frame and nameplate chooser and the chat phrases,
    // set by the program for the same reason.
    static inline std::function<void()> ShowTableCollection;
    static inline std::function<void()> ShowDeckChooser;
    static inline std::function<void()> ShowAvatarBling;
    static inline std::function<void()> ShowSmackTalk;

protected:
    void OnButtonPressed(const std::string& name) override;

private:
    static const MenuButton<OptionsMenu> kButtons[];

    void OpenHouseRules();
    void OpenTutorial();
    void OpenAudio();
    void OpenProfile();
    void OpenTables();
    void OpenDecks();
    void OpenAvatarBling();
    void OpenSmackTalk();
    void Close();
};

}  // namespace spades
