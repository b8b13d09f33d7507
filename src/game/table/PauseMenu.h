#pragma once
// The table's pause menu: back to the game, the house rules of the running game, or leaving the table.

#include <functional>
#include <string_view>

#include "engine/Handles.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace spades {

class PauseMenu : public engine::Object {
public:
    static constexpr auto kTemplate = "Prefabs/Game/PauseMenu";

    // What the menu needs of the running game: whether it is online, and how to leave its table once the
    // player has confirmed.
    struct Game {
        bool online = false;
        std::function<void()> exitTable;
    };

    // Opens the menu on the canvas's layer for screens, unless one is open already.
    static engine::Ref<PauseMenu> ShowUI(Game game);
    static engine::Ref<PauseMenu> Instance() { return instance; }

    explicit PauseMenu(Game game) : game(std::move(game)) {}

    engine::Sequence ShowScreen();
    engine::Sequence CloseScreen(std::function<void()> onFinished);
    void OnButtonPressed(std::string_view name) override;
    // The yes of the exit's confirmation ("Are you sure?"): the menu goes at once and the table is left.
    void ExitConfirmed();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<PauseMenu> instance;
    Game game;
    engine::Group canvasGroup;
    engine::Text title;
};

}  // namespace spades
