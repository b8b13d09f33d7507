#pragma once
// The one modal message box of the game: alerts, questions, purchase confirmations, the short messages
// over the card table. Its panel slides in from the left and out to the right on real time, with a sound
// on each slide; it can close itself after a delay, with a tap window to close it early, and it runs
// the chosen action when it is destroyed. It takes one answer: once it has begun to close, its buttons
// and taps do nothing more. Popups lie over whatever is shown, as many at once as are opened.

#include <functional>
#include <string>

#include "engine/Handles.h"
#include "engine/Sequence.h"
#include "ui/AudioController.h"
#include "ui/BaseUI.h"
#include "ui/PopupType.h"

namespace spades {

class PopupUI : public BaseUI<PopupUI> {
public:
    using Action = std::function<void()>;
    using SFXid = AudioController::SFXid;

    static constexpr double kSlideSeconds = 0.3;
    static constexpr double kSlideInSoundDelay = 0.2;
    // From the start of the slide-out until the popup is destroyed and its action runs.
    static constexpr double kCloseSeconds = 0.5;
    // A tap closes a popup that closes itself only from this long after the call.
    static constexpr double kTapIgnoredSeconds = 0.5;
    // How far the panel slides, in canvas pixels: the whole canvas and more.
    static constexpr float kSlideOffset = 2000;

    // A new popup of the kind under "CanvasUIRoot" / "DynamicObjects", under `parent`, or inside a part
    // of a screen's template (the table's "MessageContainer"); it becomes Instance.
    static engine::Ref<PopupUI> ShowUI(PopupType popup);
    static engine::Ref<PopupUI> ShowUI(PopupType popup, engine::Object& parent);
    static engine::Ref<PopupUI> ShowUI(PopupType popup, const engine::Group& container);

    // An empty title or message leaves the template's own text; both actions are always stored.
    PopupUI& SetData(const std::string& title, const std::string& message, Action yes, Action no);
    // The private room's code: "Room Code: " and the code, with Yes handing the code, read when the
    // player answers, to `callback`, and Copy running `copyCallback`. `slot` is not used.
    PopupUI& SetInviteData(int slot, std::function<void(std::string)> callback, Action copyCallback,
                           std::function<std::string()> roomCode);
    // Runs when the popup goes without a yes, no or copy answer.
    PopupUI& SetOnDestroyAction(Action action);
    PopupUI& SetSlideInSound(SFXid sound);
    PopupUI& SetSlideOutSound(SFXid sound);
    // Closes the popup after `delay` seconds of real time; a positive delay opens a tap window.
    PopupUI& DestroyAfter(double delay);
    // Takes the yes action, unless the player has already answered, and destroys the popup at once.
    void DestroyImmediate();

    // Set when the popup is destroyed; a Ref to it reads none from the same moment.
    bool IsPopupFinished() const { return isPopupFinished; }
    bool IsClosing() const { return closing; }

    // Bound to the buttons by name: "Yes", "No", "Copy" and "Shop".
    void OnButtonPressed(const std::string& name) override;
    void OnButtonDown(const std::string& name) override;
    // Every button of a popup plays the press sound through OnButtonDown while the popup isn't closing.
    bool SoundsItsButtons() const override { return true; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct ButtonRule {
        std::string_view name;
        Action PopupUI::*selects;
        bool copiesMessage;
    };
    static const ButtonRule kButtons[];

    void BeginClose();
    engine::Sequence Slide(bool isIn, double delay);
    // Reads the sound when it plays, so that one set right after the popup was opened still counts.
    engine::Sequence PlaySlideInSound(double delay);
    engine::Sequence CloseAfter(double delay);
    engine::Sequence DestroyRealTime(double delay);
    engine::Sequence CheckForTap(double allowedTime);

    engine::Text titleText;
    engine::Text messageText;
    engine::Button yesButton;
    engine::Button copyButton;
    Action yesAction;
    Action noAction;
    Action onDestroyAction;
    Action copyAction;
    SFXid slideInSound = SFXid::msgSlideIn;
    SFXid slideOutSound = SFXid::msgSlideOut;
    engine::Group panel;
    engine::SequenceHandle slideIn;
    bool isPopupFinished = false;
    bool closing = false;
    bool answered = false;
};

}  // namespace spades
