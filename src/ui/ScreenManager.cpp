/*
 * Puts changes to the screen stack in line with numbered turns: each push or pop takes nextTurn,
 * waits until currentTurn reaches it, and only then changes the list. Hides take time and a screen
 * can be destroyed meanwhile, so a reference held across a wait is tested again before use. A pop
 * that empties the stack calls the main menu callback while it still holds its turn.
 */
#include "ui/ScreenManager.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/Time.h"
#include "ui/UIBase.h"

namespace spades {
namespace {

void MarkHiding(engine::Object& screen, bool hiding) {
    if (auto* ui = dynamic_cast<UIBase*>(&screen)) {
        ui->SetHiding(hiding);
    }
}

}  // namespace

// Ends its push's or pop's turn however the sequence ends, stopped with its owner included.
class ScreenManager::Turn {
public:
    Turn(ScreenManager& manager, std::uint64_t turn) : manager(manager), turn(turn) {}
    // Made only once the turn has come, so a sequence stopped while still waiting ends nothing
    // here; TurnCame's time limit passes its number over.
    ~Turn() { manager.EndTurn(turn); }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

private:
    ScreenManager& manager;
    std::uint64_t turn;
};

std::uint64_t ScreenManager::TakeTurn() {
    // Without a fresh start, idle time would count: after a minute's quiet, a second push would
    // find the limit passed and cut in on the first.
    if (nextTurn == currentTurn) {
        currentTurnSince = engine::Time::Real();  // nothing runs, so this turn begins now
    }
    return nextTurn++;
}

bool ScreenManager::TurnCame(std::uint64_t turn) {
    // The waiting sequences themselves enforce the limit. One overdue turn ends per call and the
    // clock restarts: with turn 3 running and 5 waiting, 3 is passed over after five seconds and 4
    // gets five of its own.
    if (currentTurn < turn && engine::Time::Real() - currentTurnSince > kLongestTurnSeconds) {
        EndTurn(currentTurn);
    }
    return currentTurn == turn;
}

void ScreenManager::EndTurn(std::uint64_t turn) {
    // Ending twice must count once: after turn 3 ends early currentTurn is 4, and the Turn
    // destructor's second EndTurn(3) would otherwise skip turn 4.
    if (turn == currentTurn) {
        ++currentTurn;
        currentTurnSince = engine::Time::Real();
    }
}

void ScreenManager::Awake() {
    instance = engine::Ref<ScreenManager>(*this);
    mainContainer = engine::Ref<engine::Object>(UIBase::DynamicObjects());
}

void ScreenManager::Start() {
    OpenMainMenu();
}

void ScreenManager::OpenMainMenu() {
    if (openMainMenu) {
        // Up only during the callback, so that the menu's push can share the pop's turn. With a
        // turn of its own it would queue behind pushes already waiting and cover their screens.
        openingMainMenu = true;
        openMainMenu();
        openingMainMenu = false;
    }
}

void ScreenManager::AddScreen(engine::Object& screen) {
    StartSequence(ShowAnimatedScreen(engine::Ref<engine::Object>(screen)));
}

void ScreenManager::RemoveScreen() {
    StartSequence(RemoveScreen(false));
}

void ScreenManager::RemoveAllScreen() {
    StartSequence(RemoveScreen(true));
}

IAnimatedScreen* ScreenManager::GetAnimatedScreen(engine::Object& screen) {
    return dynamic_cast<IAnimatedScreen*>(&screen);
}

std::vector<engine::Ref<engine::Object>> ScreenManager::Screens() const {
    std::vector<engine::Ref<engine::Object>> live;
    std::copy_if(screens.begin(), screens.end(), std::back_inserter(live),
                 [](const engine::Ref<engine::Object>& each) { return static_cast<bool>(each); });
    return live;
}

void ScreenManager::DropDestroyed() {
    std::erase_if(screens, [](const engine::Ref<engine::Object>& each) { return !each; });
}

engine::SequenceHandle ScreenManager::Show(engine::Object& screen) {
    MarkHiding(screen, false);
    IAnimatedScreen* animated = GetAnimatedScreen(screen);
    return animated != nullptr ? screen.StartSequence(animated->ShowScreen()) : engine::SequenceHandle();
}

engine::SequenceHandle ScreenManager::Hide(engine::Object& screen) {
    MarkHiding(screen, true);
    IAnimatedScreen* animated = GetAnimatedScreen(screen);
    return animated != nullptr ? screen.StartSequence(animated->HideScreen()) : engine::SequenceHandle();
}

bool ScreenManager::StaysActive(const engine::Ref<engine::Object>& screen) {
    const IAnimatedScreen* animated = screen ? GetAnimatedScreen(*screen) : nullptr;
    return animated != nullptr && animated->StaysActiveUnderOthers();
}

engine::Sequence ScreenManager::ShowAnimatedScreen(engine::Ref<engine::Object> screen) {
    // The main menu that a pop opens on the emptied stack joins within that pop's turn.
    const std::uint64_t turn = openingMainMenu && nextTurn > currentTurn ? currentTurn : TakeTurn();
    auto turnCame = [this, turn] { return TurnCame(turn); };
    co_await engine::Until(turnCame);
    const Turn ending(*this, turn);
    DropDestroyed();
    if (!screens.empty()) {
        const engine::Ref<engine::Object> top = screens.back();
        if (GetAnimatedScreen(*top) != nullptr) {
            const engine::SequenceHandle hide = Hide(*top);
            co_await hide;
            if (top && !StaysActive(top)) {
                top->SetActive(false);
            }
        } else {
            MarkHiding(*top, true);
            top->SetActive(false);
        }
    }
    if (!screen) {
        co_return;
    }
    screens.push_back(screen);
    screen->SetActive(true);
    const engine::SequenceHandle show = Show(*screen);
    // The stack is settled: the next push or pop may hide this screen while it fades in.
    EndTurn(turn);
    co_await show;
}

engine::Sequence ScreenManager::RemoveScreen(bool isAll) {
    const std::uint64_t turn = TakeTurn();
    auto turnCame = [this, turn] { return TurnCame(turn); };
    co_await engine::Until(turnCame);
    const Turn ending(*this, turn);
    // Tested before dead entries are dropped: an empty stack ends here with no new menu, while one
    // holding only destroyed screens goes on and opens it.
    if (screens.empty()) {
        co_return;
    }
    DropDestroyed();
    co_await ShowOrHideLastScreen(false);
    if (isAll) {
        for (const auto& each : std::exchange(screens, {})) {
            engine::Scene::Destroy(each);
        }
        if (mainContainer) {
            const auto& children = mainContainer->Children();
            // A copy, so the walk holds even if destroying changes the child list; the last child
            // goes first.
            const std::vector<engine::Ref<engine::Object>> doomed(children.rbegin(), children.rend());
            for (const auto& each : doomed) {
                engine::Scene::Destroy(each);
            }
        }
    } else if (!screens.empty()) {
        // A top destroyed during its own hide is still the last entry, so this pops that entry and
        // not the live screen below.
        const engine::Ref<engine::Object> top = screens.back();
        screens.pop_back();
        engine::Scene::Destroy(top);
    }
    DropDestroyed();
    if (!screens.empty()) {
        // The new top starts to show at once, before the next push or pop can hide it.
        EndTurn(turn);
        co_await ShowOrHideLastScreen(true);
    } else {
        OpenMainMenu();
    }
}

engine::Sequence ScreenManager::ShowOrHideLastScreen(bool isShow) {
    DropDestroyed();
    if (screens.empty()) {
        co_return;
    }
    const engine::Ref<engine::Object> top = screens.back();
    if (GetAnimatedScreen(*top) == nullptr) {
        MarkHiding(*top, !isShow);
        top->SetActive(isShow);
        co_return;
    }
    if (isShow) {
        top->SetActive(true);
        const engine::SequenceHandle show = Show(*top);
        co_await show;
    } else {
        const engine::SequenceHandle hide = Hide(*top);
        co_await hide;
        // The screen may be gone after the wait. StaysActive isn't asked, as RemoveScreen destroys
        // what it hides here.
        if (top) {
            top->SetActive(false);
        }
    }
}

engine::Sequence ScreenManager::FadeScreen(engine::Group canvasGroup, float from, float to) {
    const double start = engine::Time::Real();
    canvasGroup.SetOpacity(from);
    // From 1 to 0, a frame 0.125 s in has k = 0.25 and sets opacity 0.75.
    for (double elapsed = 0; elapsed < kFadeSeconds; elapsed = engine::Time::Real() - start) {
        const double k = std::clamp(elapsed / kFadeSeconds, 0.0, 1.0);
        canvasGroup.SetOpacity(from + (to - from) * static_cast<float>(k));
        co_await engine::NextFrame{};
    }
    // The loop ends on the first frame past the half second without setting it, so the exact end
    // value is set here.
    canvasGroup.SetOpacity(to);
}

}  // namespace spades
