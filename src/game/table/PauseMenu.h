#pragma once
// The table's pause menu: back to the game, the house rules of the running game, or leaving the table.

#include <functional>
#include <string>

#include "engine/Handles.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "ui/BaseUI.h"
#include "ui/Wording.h"

namespace spades {

class PauseMenu : public BaseUI<PauseMenu> {
public:
    static constexpr auto kTemplate = "Prefabs/Game/PauseMenu";
    static constexpr Wording kSureTitle{"PauseMenu", "SureTitle", "Are you sure?"};
    // The audio panel's sound switch reports under this name while it lies on the pause menu.
    static constexpr auto kAudioEventScreen = "GP_Pause";
    static constexpr Wording kOnlineSureTitle{"PauseMenu", "OnlineSureTitle",
                                              "You'll lose 300 coins if you exit. Are you sure?"};
    // Leaving an online table before its end costs the player this many coins.
    static constexpr int kOnlineExitCost = 300;
    static constexpr Wording kOnlineTitle{"PauseMenu", "OnlineTitle", "Exit Game?"};

    // What the menu needs of the running game: whether it is online, and how to leave its table once the
    // player has confirmed.
    struct Game {
        bool online = false;
        std::function<void()> exitTable;
    };

    // Opens the menu on the canvas, unless one is open already.
    static engine::Ref<PauseMenu> ShowUI(Game game);

    explicit PauseMenu(Game game) : game(std::move(game)) {}

    engine::Sequence ShowScreen();
    engine::Sequence CloseScreen(std::function<void()> onFinished);
    // The yes of the exit's confirmation: the menu goes at once and the table is left.
    void ExitConfirmed();

protected:
    void Awake() override;
    void Start() override;
    void OnButtonPressed(const std::string& name) override;

private:
    Game game;
    engine::Group canvasGroup;
    engine::Text title;
};

}  // namespace spades
