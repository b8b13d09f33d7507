/*
 * Routes a press on the store hub to the shop it names: OnButtonPressed passes the name to
 * PressMenuButton with the kButtons table, whose member pointers lead to the Open methods. Tables,
 * decks, frames, nameplates and avatars open through their own ShowUI, while the bank, the chat
 * phrases and more games go through static hooks that the program sets.
 */
#include "ui/store/StoreMenu.h"

#include "economy/BalanceLabel.h"
#include "engine/ScreenRegistry.h"
#include "ui/OfflineManager.h"
#include "ui/ScreenManager.h"
#include "ui/store/AvatarsUI.h"
#include "ui/store/Decks.h"
#include "ui/store/FramesUI.h"
#include "ui/store/NameplatesUI.h"
#include "ui/store/TableMenu.h"

namespace spades {
namespace {

// Nothing reads this flag; initialising it is what runs the registration.
[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<StoreMenu>();

// With no OfflineManager the device counts as online, so the shops still open.
bool IsOnlineAndShowPopupIfNot() {
    const auto offline = OfflineManager::Instance();
    return !offline || offline->IsOnlineAndShowPopupIfNot();
}

}  // namespace

const MenuButton<StoreMenu> StoreMenu::kButtons[] = {
    {"Tables", "Store_Tables_but", &StoreMenu::OpenTables},
    {"Decks", "Store_Decks_but", &StoreMenu::OpenDecks},
    {"Frames", "Store_Frames_but", &StoreMenu::OpenFrames},
    {"Nameplates", "Store_Namesplates_but", &StoreMenu::OpenNameplates},
    {"Avatars", "Store_Avatars_but", &StoreMenu::OpenAvatars},
    {"SmackTalk", "Store_Smack_but", &StoreMenu::OpenSmackTalk},
    {"Bank", "Store_Bank_but", &StoreMenu::OpenBank},
    {"MoreGames", "Store_More_but", &StoreMenu::OpenMoreGames},
    {"Close", "", &StoreMenu::Close},
};

void StoreMenu::Awake() {
    FadingScreen::Awake();
    BalanceLabel::Keep(*this);
}

void StoreMenu::OnButtonPressed(const std::string& name) {
    PressMenuButton<StoreMenu>(*this, kButtons, name);
}

void StoreMenu::OpenTables() {
    TableMenu::ShowUI();
}

void StoreMenu::OpenDecks() {
    Decks::ShowUI(DisplayMode::Store);
}

void StoreMenu::OpenFrames() {
    FramesUI::ShowUI(DisplayMode::Store);
}

void StoreMenu::OpenNameplates() {
    NameplatesUI::ShowUI(DisplayMode::Store);
}

void StoreMenu::OpenAvatars() {
    if (IsOnlineAndShowPopupIfNot()) {
        AvatarsUI::ShowUI();
    }
}

void StoreMenu::OpenBank() {
    // The online check runs first, so an offline press is answered by the manager even while the
    // hook is unset. The hook is tested because calling an empty std::function throws.
    if (IsOnlineAndShowPopupIfNot() && ShowBank) {
        ShowBank();
    }
}

void StoreMenu::OpenSmackTalk() {
    if (ShowSmackTalk) {
        ShowSmackTalk();
    }
}

void StoreMenu::OpenMoreGames() {
    if (IsOnlineAndShowPopupIfNot() && ShowMoreGames) {
        ShowMoreGames();
    }
}

void StoreMenu::Close() {
    if (const auto manager = ScreenManager::Instance()) {
        manager->RemoveScreen();
    }
}

}  // namespace spades
