#pragma once
// The store hub: one button for each shop of the game, each opening its shop on top; the shops that need
// the network open only when the device is online.

#include <functional>
#include <string>

#include "ui/FadingScreen.h"
#include "ui/options/MenuButtons.h"

namespace spades {

class StoreMenu : public FadingScreen<StoreMenu> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Store/StoreMenu";

    // Opens the bank; the program sets it, since the bank's screens are built on the main menu and so on
    // this library.
    static inline std::function<void()> ShowBank;
    // Opens the chat phrases' shop, which is built on the stores; the program sets it.
    static inline std::function<void()> ShowSmackTalk;
    // Opens the more-games list, which the program sets for the same reason.
    static inline std::function<void()> ShowMoreGames;

protected:
    void Awake() override;
    void OnButtonPressed(const std::string& name) override;

private:
    static const MenuButton<StoreMenu> kButtons[];

    void OpenTables();
    void OpenDecks();
    void OpenFrames();
    void OpenNameplates();
    void OpenAvatars();
    void OpenBank();
    void OpenSmackTalk();
    void OpenMoreGames();
    void Close();
};

}  // namespace spades
