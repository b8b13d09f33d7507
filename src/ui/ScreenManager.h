#pragma once
// The stack of open full screens: the top one is shown and active, the ones below it hidden and
// inactive (all but the game screen, which keeps running under others). A push or a pop starts its own
// timed sequence at once: the old top's hide runs to its end before the new top joins the stack and shows.
// Pushes and pops run one at a time in the order asked for, so that what is shown agrees with the stack
// however fast they come.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Handles.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "ui/IAnimatedScreen.h"

namespace spades {

class ScreenManager : public engine::Object {
public:
    static constexpr double kFadeSeconds = 0.5;
    // A push or pop that hasn't ended after this much real time no longer holds up the next one.
    static constexpr double kLongestTurnSeconds = 5;

    // `openMainMenu` makes a new main menu, which pushes itself: the stack opens one when it starts and
    // whenever a pop leaves it empty, so there is always a screen to come back to.
    explicit ScreenManager(std::function<void()> openMainMenu = {})
        : Object("ScreenManager"), openMainMenu(std::move(openMainMenu)) {}

    static engine::Ref<ScreenManager> Instance() { return instance; }

    // Push, pop and pop-all: each starts its sequence on the manager and returns at once.
    void AddScreen(engine::Object& screen);
    void RemoveScreen();
    void RemoveAllScreen();

    // The pop sequence; with isAll every listed screen and every object of the main container goes.
    engine::Sequence RemoveScreen(bool isAll);
    engine::Sequence ShowAnimatedScreen(engine::Ref<engine::Object> screen);
    engine::Sequence ShowOrHideLastScreen(bool isShow);

    static IAnimatedScreen* GetAnimatedScreen(engine::Object& screen);
    // The group's opacity from `from` to `to` over half a second of real time, so that it runs while
    // the game is paused. A group that isn't there is left alone, and the fade still takes its time.
    static engine::Sequence FadeScreen(engine::Group canvasGroup, float from, float to);

    // The live screens of the stack, bottom first.
    std::vector<engine::Ref<engine::Object>> Screens() const;

protected:
    void Awake() override;
    void Start() override;

private:
    void DropDestroyed();
    // Runs the screen's own show or hide on the screen, so that the screen's end ends it too.
    static engine::SequenceHandle Show(engine::Object& screen);
    static engine::SequenceHandle Hide(engine::Object& screen);
    static bool StaysActive(const engine::Ref<engine::Object>& screen);

    void OpenMainMenu();

    // Each push and pop takes a turn when asked for and runs once the turns before it have ended.
    class Turn;
    std::uint64_t TakeTurn();
    bool TurnCame(std::uint64_t turn);
    void EndTurn(std::uint64_t turn);

    static inline engine::Ref<ScreenManager> instance;
    std::function<void()> openMainMenu;
    engine::Ref<engine::Object> mainContainer;
    std::vector<engine::Ref<engine::Object>> screens;
    std::uint64_t nextTurn = 0;
    std::uint64_t currentTurn = 0;
    double currentTurnSince = 0;
    bool openingMainMenu = false;
};

}  // namespace spades
