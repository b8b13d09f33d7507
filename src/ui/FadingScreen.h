#pragma once
// A full screen of the plainest kind: made from its template T::kTemplate under the canvas, it pushes
// itself onto the screen stack when it is made (or, for the screens that say so, when it starts) and fades
// in and out over half a second of real time.
//   class CreditsMenu : public FadingScreen<CreditsMenu> {
//   public:
//       static constexpr auto kTemplate = "Prefabs/UI/Credits";
//   };

#include "engine/Handles.h"
#include "ui/BaseUI.h"
#include "ui/IAnimatedScreen.h"
#include "ui/ScreenManager.h"

namespace spades {

// When a screen joins the stack: at once, or on its first frame, once whoever made it has finished.
enum class PushesItself { WhenMade, WhenStarted };

template <class T, PushesItself when = PushesItself::WhenMade>
class FadingScreen : public BaseUI<T>, public IAnimatedScreen {
public:
    // Every call makes a new screen; Instance names the newest.
    static engine::Ref<T> ShowUI() { return BaseUI<T>::InstantiatePrefab(T::kTemplate, true); }

    engine::Sequence ShowScreen() override { return ScreenManager::FadeScreen(canvasGroup, 0, 1); }
    engine::Sequence HideScreen() override { return ScreenManager::FadeScreen(canvasGroup, 1, 0); }

protected:
    // A screen that has its own Awake calls this one first.
    void Awake() override {
        canvasGroup = this->template Find<engine::Group>(this->Name());
        canvasGroup.SetOpacity(0);
        if (when == PushesItself::WhenMade) {
            Push();
        }
    }
    // A screen that has its own Start calls this one first.
    void Start() override {
        if (when == PushesItself::WhenStarted) {
            Push();
        }
    }

    // The whole template, whose opacity the fades move.
    engine::Group canvasGroup;

private:
    void Push() {
        if (const auto manager = ScreenManager::Instance()) {
            manager->AddScreen(*this);
        }
    }
};

}  // namespace spades
