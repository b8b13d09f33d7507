/*
 * Matches a key against a fixed table and calls that row's opener; the leaderboard keys are the
 * one family handled outside the table. HandleDeepLink lowers the case and starts a sequence that
 * waits a frame, drops the key if a game is running and otherwise calls Route. Route is static and
 * acts at once, without the lower-casing, the wait or the game check, so a direct caller has to
 * see to these. The profile and the leaderboards also look at the saved player and show something
 * else to one who isn't registered.
 */
#include "ui/news/DeepLinkHandler.h"

#include <algorithm>
#include <cctype>

#include "data/LocalDataManager.h"
#include "engine/Log.h"
#include "game/loop/GameSimulation.h"
#include "ui/PopupUI.h"
#include "ui/account/RegisterScreen.h"
#include "ui/chat/SmackTalk.h"
#include "ui/leaderboards/LeaderboardNonRegistered.h"
#include "ui/leaderboards/LeaderboardsMenu.h"
#include "ui/locations/BankMenu.h"
#include "ui/locations/RewardMiniGame.h"
#include "ui/news/MoreGamesMenu.h"
#include "ui/options/AudioMenu.h"
#include "ui/options/HouseRulesMenu.h"
#include "ui/options/OptionsMenu.h"
#include "ui/options/TutorialMenu.h"
#include "ui/profile/ProfileMenu.h"
#include "ui/store/AvatarBling.h"
#include "ui/store/AvatarsUI.h"
#include "ui/store/Decks.h"
#include "ui/store/FramesUI.h"
#include "ui/store/NameplatesUI.h"
#include "ui/store/StoreMenu.h"
#include "ui/store/TableMenu.h"
#include "ui/store/TableSelectionMenu.h"
#include "ui/store/VipRoom.h"

namespace spades {
namespace {

bool IsRegistered() {
    const LocalDataManager* save = LocalDataManager::Instance();
    return save != nullptr && save->SavedPlayer.isRegistered;
}

// An unregistered player gets a two-button question instead; its yes leads to registration and the
// other button is given no action.
void OpenProfileOrAskToRegister() {
    if (IsRegistered()) {
        ProfileMenu::ShowUI();
        return;
    }
    auto yes = [] { RegisterScreen::ShowUI(); };
    PopupUI::ShowUI(PopupType::PopupTwoButton)
        ->SetData(DeepLinkHandler::kRegisterTitle.Text(), DeepLinkHandler::kRegisterMessage.Text(), yes, {});
}

// The menu gets the key whole, with "leaders" still in front.
void OpenLeaderboards(std::string_view key) {
    if (!IsRegistered()) {
        LeaderboardNonRegistered::ShowUI();
        return;
    }
    if (const auto boards = LeaderboardsMenu::ShowUI()) {
        boards->HandleDeepLink(key);
    }
}

struct Route {
    std::string_view key;
    void (*open)();
};

// Keys here must be in lower case, or nothing from HandleDeepLink can match them. The lambdas
// capture nothing, which lets them convert to the plain function pointer in the row.
constexpr Route kRoutes[] = {
    {"viproom", [] { VipRoom::ShowUI(); }},
    {"getfreecoins", [] { RewardMiniGame::Show(PopupType::PopupMiniGame, {}); }},
    {"store", [] { StoreMenu::ShowUI(); }},
    {"store.nameplates", [] { NameplatesUI::ShowUI(DisplayMode::Store); }},
    {"store.avatars", [] { AvatarsUI::ShowUI(); }},
    {"store.thebank", [] { BankMenu::ShowUI(); }},
    {"store.tables", [] { TableMenu::ShowUI(); }},
    {"store.decks", [] { Decks::ShowUI(DisplayMode::Store); }},
    {"store.frames", [] { FramesUI::ShowUI(DisplayMode::Store); }},
    {"store.moregames", [] { MoreGamesMenu::ShowUI(); }},
    {"store.smacktalk", [] { SmackTalk::ShowUI(SmackTalk::DisplayMode::All); }},
    {"settings", [] { OptionsMenu::ShowUI(); }},
    {"settings.profile", &OpenProfileOrAskToRegister},
    {"settings.avatarbling", [] { AvatarBling::ShowUI(); }},
    {"settings.tutorial", [] { TutorialMenu::ShowUI(); }},
    {"settings.tables", [] { TableSelectionMenu::ShowUI(); }},
    {"settings.decks", [] { Decks::ShowUI(DisplayMode::Selection); }},
    {"settings.audio", [] { AudioMenu::ShowUI(); }},
    {"settings.houserules", [] { HouseRulesMenu::ShowUI(); }},
    {"settings.smacktalk", [] { SmackTalk::ShowUI(SmackTalk::DisplayMode::All); }},
};

constexpr std::string_view kLeaders = "leaders";

// "leaders" and "leaders.x" pass; "leadersx" fails because the character at index 7 isn't a dot.
// The size test keeps that index inside the key.
bool IsLeadersKey(std::string_view key) {
    return key == kLeaders ||
           (key.starts_with(kLeaders) && key.size() > kLeaders.size() && key[kLeaders.size()] == '.');
}

std::string LowerCase(std::string text) {
    // std::tolower is undefined for a negative value, which a plain char above 127 can be, hence
    // the unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void DeepLinkHandler::Awake() {
    instance = this;
    KeepAcrossScenes();
}

void DeepLinkHandler::HandleDeepLink(std::string deeplink) {
    StartSequence(RouteNextFrame(LowerCase(std::move(deeplink))));
}

// The key is taken by value because the sequence outlives the call that starts it; a view could
// dangle after the wait.
engine::Sequence DeepLinkHandler::RouteNextFrame(std::string key) {
    co_await engine::NextFrame{};
    // A screen pushed over the table would stop the game's loop for good.
    if (GameSimulation::Instance()) {
        engine::Log::Info("the link '{}' arrived during a game and is dropped", key);
        co_return;
    }
    if (!Route(key)) {
        engine::Log::Info("the link '{}' names no screen", key);
    }
}

// Keys are compared whole, already lower-cased; only the leaderboards take a key with more after it.
bool DeepLinkHandler::Route(std::string_view key) {
    // Inside this class the bare name Route means the method, so the row type needs the word
    // struct.
    const auto* route = std::find_if(std::begin(kRoutes), std::end(kRoutes),
                                     [key](const struct Route& each) { return each.key == key; });
    if (route != std::end(kRoutes)) {
        route->open();
        return true;
    }
    if (IsLeadersKey(key)) {
        OpenLeaderboards(key);
        return true;
    }
    return false;
}

}  // namespace spades
