#pragma once
// The home screen and the bottom of the screen stack: the buttons to every part of the game, the box
// for a private room's code, and the single-player start. Each new main menu also does the game's
// start-up work when it starts: the push explainer on the first launch, push registration after it.

#include <string>
#include <string_view>

#include "engine/Handles.h"
#include "engine/Sequence.h"
#include "ui/BaseUI.h"
#include "ui/IAnimatedScreen.h"
#include "ui/Wording.h"

namespace spades {

class MainMenu : public BaseUI<MainMenu>, public IAnimatedScreen {
public:
    static constexpr auto kTemplate = "Prefabs/UI/MainMenu";
    static constexpr auto kFirstLaunchKey = "FirstTimeLaunchApp";
    static constexpr Wording kVipLabel{"MainMenu", "VIP", ">>  VIP Room  <<"};
    // A private room's code is six digits; Join wakes up once the field holds that many characters.
    static constexpr std::size_t kRoomCodeLength = 6;
    // The panel slides in over half a second and rests a tenth more once it has slid out.
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kHiddenRestSeconds = 0.1f;

    static constexpr Wording kLoginTitle{"MainMenu", "LoginTitle", "Login or Create a profile?"};
    static constexpr Wording kLoginMessage{
        "MainMenu", "LoginMessage",
        "Please login or create a profile to earn coins and use other features in Valkrin."};
    static constexpr Wording kAlertTitle{"Popup", "Alert", "ALERT"};
    static constexpr Wording kAlreadyRegistered{"MainMenu", "AlreadyRegistered",
                                                "You are already registered and logged in"};
    static constexpr auto kCoinBalanceEvent = "coinBalanceStart";
    static constexpr auto kGameStartEvent = "singleplayerGameStart";

    // Every call makes a new main menu; it pushes itself onto the stack when it starts.
    static engine::Ref<MainMenu> ShowUI();

    engine::Sequence ShowScreen() override;
    engine::Sequence HideScreen() override;

    // Set once the single-player button has been used while online, for the rest of the run: the
    // login prompt is offered on the first single-player tap of a run only.
    static inline bool GamePlayed = false;

    void OnCodeInputEnter(const std::string& code);
    void SinglePlayerAction();
    // The single-player start: the game screen, under the saved house rules, for the saved player.
    void StartGame();
    // A game at the location that its card has just paid for, under the rules the card put in force.
    void StartLocationGame();
    // The game of an online room, under the rules and with the online flag that the room has set.
    static void StartMultiplayerGame();
    // The lobby of the online game asked for: random matchmaking, or a private room of the player's own.
    void OnMultiplayerLobby();
    // A join on its way that gets no seat from the room's host within this long is given up.
    static constexpr double kJoinByCodeSeconds = 15;
    static constexpr auto kJoinRegion = "EU";

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnButtonPressed(const std::string& name) override;

private:
    struct ButtonRule {
        std::string_view name;
        // Logged before the action, and before any online check the action makes; empty for none.
        std::string_view event;
        void (MainMenu::*action)();
    };
    static const ButtonRule kButtons[];

    void OpenCredits();
    void OpenOptions();
    void OpenLeaderboards();
    void OpenNews();
    void OpenStore();
    void OpenVipRoom();
    void OpenBank();
    void OpenGoals();
    void Register();
    void Logout();
    void Invite();
    void Multiplayer();
    void AskForOnlineGame(bool invite);
    void VipMultiplayerLobby();
    void JoinByCode();
    // The two-button login prompt; "no" runs `onNo` on this menu, if it is still there.
    void ShowLoginPrompt(void (MainMenu::*onNo)());
    void RunStartUpWork();
    void ShowFirstLaunchExplainerOrRegister();
    bool WantsTicker() const;
    void ShowTicker(bool on);
    // The panel between its hidden (k = 0) and shown (k = 1) places, with the menu's opacity.
    void PlaceBottomPanel(float k) const;

    engine::Group canvasGroup;
    engine::Group bottomPanel;
    engine::Group bottomPanelEnter;
    engine::Group bottomPanelExit;
    engine::Group letsPlay;
    engine::Text vipText;
    engine::InputField codeInputField;
    engine::Button joinButton;
    engine::Text coinsText;
    // The kind of online game asked for: a private room (true) or random matchmaking (false).
    bool isInviteOrRandom = false;
    // Set once the panel has slid in, until the menu begins to hide.
    bool slidIn = false;
    bool tickerShown = false;
    // Set once the menu has readied the card table (see ShowScreen).
    bool tableReady = false;
};

}  // namespace spades
