/*
 * Runs a popup from creation to its final action. Awake finds the parts its template has, Start
 * slides the panel in, and a button, a tap or the delay leads to BeginClose, which slides it out
 * and destroys it a little later. The chosen action waits in onDestroyAction and runs only from
 * OnDestroy, so each way of closing ends in the same place.
 */
#include "ui/PopupUI.h"

#include <memory>

#include "engine/Pointer.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "platform/Clipboard.h"
#include "ui/Wording.h"

namespace spades {
namespace {

constexpr Wording kRoomCodePrefix{"PopupInvite", "Message", "Room Code: "};

// Made on first use and then shared by all popups.
platform::Clipboard& SystemClipboard() {
    static const std::unique_ptr<platform::Clipboard> clipboard = platform::MakeSystemClipboard();
    return *clipboard;
}

}  // namespace

// "Shop" closes the popup with whatever SetOnDestroyAction chose; it selects nothing of its own.
const PopupUI::ButtonRule PopupUI::kButtons[] = {
    {"Yes", &PopupUI::yesAction, false},
    {"No", &PopupUI::noAction, false},
    {"Copy", &PopupUI::copyAction, true},
    {"Shop", nullptr, false},
};

engine::Ref<PopupUI> PopupUI::ShowUI(PopupType popup) {
    return InstantiatePrefab(PopupTemplatePath(popup), true);
}

engine::Ref<PopupUI> PopupUI::ShowUI(PopupType popup, engine::Object& parent) {
    return InstantiatePrefab(PopupTemplatePath(popup), parent);
}

engine::Ref<PopupUI> PopupUI::ShowUI(PopupType popup, const engine::Group& container) {
    return InstantiatePrefab(PopupTemplatePath(popup), container);
}

void PopupUI::Awake() {
    using engine::Presence;
    // It blocks from the frame in which it is made, before its panel has even begun to slide.
    BlockWhatLiesUnder();
    // Templates differ in which of these parts they have, so a missing one is accepted; the panel
    // is required.
    titleText = Find<engine::Text>("Title", Presence::Optional);
    messageText = Find<engine::Text>("Message", Presence::Optional);
    yesButton = Find<engine::Button>("Yes", Presence::Optional);
    copyButton = Find<engine::Button>("Copy", Presence::Optional);
    panel = Find<engine::Group>("Panel");
    // Hidden until Slide has begun, so the panel isn't seen at its resting place before it slides
    // in.
    panel.SetVisible(false);
}

void PopupUI::Start() {
    // DestroyAfter with no delay can begin the close before the first frame; sliding in then would
    // work against the slide-out.
    if (closing) {
        return;
    }
    slideIn = StartSequence(Slide(true, 0));
    StartSequence(PlaySlideInSound(kSlideInSoundDelay));
}

PopupUI& PopupUI::SetData(const std::string& title, const std::string& message, Action yes, Action no) {
    if (!title.empty()) {
        titleText.SetText(title);
    }
    if (!message.empty() && messageText.IsBound()) {
        messageText.SetText(message);
    }
    yesAction = std::move(yes);
    noAction = std::move(no);
    return *this;
}

// The message shows the code as it is now, while Yes asks for it again when its action runs. A
// missing roomCode counts as an empty code.
PopupUI& PopupUI::SetInviteData(int /*slot*/, std::function<void(std::string)> callback, Action copyCallback,
                                std::function<std::string()> roomCode) {
    yesButton.SetInteractable(true);
    copyButton.SetInteractable(true);
    copyAction = std::move(copyCallback);
    messageText.SetText(kRoomCodePrefix.Text() + (roomCode ? roomCode() : std::string()));
    yesAction = [callback = std::move(callback), roomCode = std::move(roomCode)] {
        if (callback) {
            callback(roomCode ? roomCode() : std::string());
        }
    };
    return *this;
}

PopupUI& PopupUI::SetOnDestroyAction(Action action) {
    // Once a button has chosen an action, a later call can't replace it.
    if (!answered) {
        onDestroyAction = std::move(action);
    }
    return *this;
}

PopupUI& PopupUI::SetSlideInSound(SFXid sound) {
    slideInSound = sound;
    return *this;
}

PopupUI& PopupUI::SetSlideOutSound(SFXid sound) {
    slideOutSound = sound;
    return *this;
}

PopupUI& PopupUI::DestroyAfter(double delay) {
    if (closing) {
        return *this;
    }
    if (delay <= 0) {
        BeginClose();
        return *this;
    }
    // Both sequences run side by side and whichever ends first closes the popup; the other then
    // finds it closing. With a delay of 3, taps count from 0.5 to 3 seconds and the popup is
    // destroyed at about 3.5.
    StartSequence(CloseAfter(delay));
    StartSequence(CheckForTap(delay));
    return *this;
}

// Skips the slide-out and its sound. A close begun by a tap or a delay is not an answer, so the
// yes action still replaces the one from SetOnDestroyAction.
void PopupUI::DestroyImmediate() {
    if (!answered) {
        onDestroyAction = yesAction;
    }
    engine::Scene::Destroy(*this);
}

void PopupUI::OnButtonPressed(const std::string& name) {
    if (closing) {
        return;
    }
    for (const ButtonRule& rule : kButtons) {
        if (rule.name != name) {
            continue;
        }
        if (rule.selects != nullptr) {
            // The action is copied here, so a SetData call during the slide-out no longer changes
            // what will run.
            onDestroyAction = this->*rule.selects;
            answered = true;
        }
        if (rule.copiesMessage) {
            // Copies the message as shown, so an invite's prefix goes along with the code.
            SystemClipboard().SetText(messageText.Value());
        }
        BeginClose();
        return;
    }
}

void PopupUI::OnButtonDown(const std::string& /*name*/) {
    if (!closing) {
        AudioController::PlaySFX(SFXid::buttonPress);
    }
}

void PopupUI::OnDestroy() {
    // Instance already reads none if it was this popup: a destroyed object compares equal to none.
    isPopupFinished = true;
    // The member is emptied before the call, so the action runs at most once, and it already sees
    // the popup as finished.
    if (const Action action = std::exchange(onDestroyAction, {})) {
        action();
    }
}

void PopupUI::BeginClose() {
    if (closing) {
        return;
    }
    closing = true;
    // Otherwise the slide-in would go on moving the panel against the slide-out. The slide takes
    // 0.3 of the 0.5 seconds before the popup is destroyed.
    StopSequence(slideIn);
    AudioController::PlaySFX(slideOutSound);
    StartSequence(Slide(false, 0));
    StartSequence(DestroyRealTime(kCloseSeconds));
}

engine::Sequence PopupUI::Slide(bool isIn, double delay) {
    co_await engine::RealSeconds{delay};
    panel.SetVisible(true);
    // Read when the slide begins, so a slide-out starts from wherever the panel stands. Resting at
    // x = 40, it comes in from -1960 and leaves towards 2040.
    const engine::Vec2 standing = panel.Position();
    const engine::Vec2 offset{standing.x + (isIn ? -kSlideOffset : kSlideOffset), standing.y};
    if (isIn) {
        panel.SetPosition(offset);
    }
    co_await engine::Tween::Move(panel, isIn ? standing : offset, static_cast<float>(kSlideSeconds),
                                 isIn ? engine::Ease::EaseOutSine : engine::Ease::EaseInSine,
                                 engine::Clock::Real, engine::Space::Local);
}

engine::Sequence PopupUI::PlaySlideInSound(double delay) {
    co_await engine::RealSeconds{delay};
    AudioController::PlaySFX(slideInSound);
}

engine::Sequence PopupUI::CloseAfter(double delay) {
    co_await engine::RealSeconds{delay};
    BeginClose();
}

engine::Sequence PopupUI::DestroyRealTime(double delay) {
    co_await engine::RealSeconds{delay};
    engine::Scene::Destroy(*this);
}

// The time allowed is counted from before the ignored half second, so a delay of 0.5 or less
// leaves no time for a tap.
engine::Sequence PopupUI::CheckForTap(double allowedTime) {
    const double start = engine::Time::Real();
    co_await engine::RealSeconds{kTapIgnoredSeconds};
    while (!closing && engine::Time::Real() - start < allowedTime) {
        // A release counts only while nothing covers this popup, so a tap meant for a popup above
        // it doesn't close this one too.
        if (engine::Pointer::JustReleased() && !IsCovered(*this)) {
            AudioController::PlaySFX(SFXid::buttonPress);
            BeginClose();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace spades
