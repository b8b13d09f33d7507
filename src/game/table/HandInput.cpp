// The local player's touches on the hand: selecting a card and confirming its play.

#include <algorithm>

#include "engine/Collider.h"
#include "engine/Pointer.h"
#include "engine/ScreenRegistry.h"
#include "engine/Time.h"
#include "game/rules/CardConstants.h"
#include "game/table/Hand.h"
#include "game/table/PlayButton.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add(PlayButton::kTemplate, [] {
    return engine::Ref<engine::Object>(
        engine::Templates::Instantiate<PlayButton>(PlayButton::kTemplate, nullptr, engine::Ref<Hand>()));
});

}  // namespace

// A time of 0 marks a slot without a touch; CheckDrag and CheckFlick both rely on that.
void Hand::InitTouchRecord() {
    touchRecord.fill({});
    touchTimeDelta.fill(0);
}

void Hand::UpdateTouchRecord(engine::Vec3 point) {
    // Slot 0 is the newest frame and the oldest drops off the end. The shift comes before the
    // writes, or the last sample would be lost.
    std::shift_right(touchRecord.begin(), touchRecord.end(), 1);
    std::shift_right(touchTimeDelta.begin(), touchTimeDelta.end(), 1);
    touchRecord[0] = point;
    touchTimeDelta[0] = engine::Time::Delta();
}

Hand::HandCard* Hand::SelectCard(engine::Vec3 point, bool dragFlag) {
    const engine::Ref<engine::Object> hit = engine::Collider::RayCast({point.x, point.y});
    // This return also keeps an empty hit from matching a held card that has no card object.
    if (!hit) {
        return nullptr;
    }
    // For a drag only the card already selected counts, so touching any other gives null.
    if (dragFlag) {
        HandCard* selected = Selected();
        return selected != nullptr && selected->cardObject.Get() == hit.Get() ? selected : nullptr;
    }
    const auto found = std::ranges::find_if(
        handCards, [&hit](const HandCard& card) { return card.cardObject.Get() == hit.Get(); });
    return found == handCards.end() ? nullptr : &*found;
}

float Hand::DistanceFromCenter(engine::Vec3 point) const {
    return engine::Vec2{point.x - handRotationCenter.x, point.y - handRotationCenter.y}.Length();
}

// The newest 11 slots must all hold a touch, and the finger must be beyond the arc: at the default
// layout and a scale of 1, more than 15 + 1 = 16 units from the centre.
bool Hand::CheckDrag() const {
    const bool heldLongEnough =
        std::all_of(touchTimeDelta.begin(), touchTimeDelta.begin() + kFramesHeldToDrag,
                    [](float delta) { return delta > 0; });
    return heldLongEnough && DistanceFromCenter(touchRecord[0]) > HandRadius() + HandReselectionOffset();
}

bool Hand::CheckFlick() const {
    const float t0 = touchTimeDelta[0];
    if (t0 <= 0) {
        return false;
    }
    // A move of 0.5 units in a frame of 0.02 seconds is a speed of 25 and passes the default
    // threshold of 20, provided that it goes upward.
    const float speed = (touchRecord[0] - touchRecord[1]).Length() / t0;
    return speed >= layout.flickVelocityThreshold && touchRecord[0].y - touchRecord[1].y > 0;
}

void Hand::Update() {
    if (!waitingForPlay) {
        return;
    }
    if (state == HandState::idle) {
        UpdateIdle();
    } else if (state == HandState::dragging) {
        UpdateDrag();
    }
}

void Hand::UpdateIdle() {
    if (!engine::Pointer::Held()) {
        // On the first frame after release the record still holds the last touches, so the flick
        // is judged before they are cleared. From then on the zero time makes CheckFlick false
        // until the next touch.
        if (CheckFlick() && Selected() != nullptr) {
            waitingForPlay = false;
        }
        InitTouchRecord();
        return;
    }
    const engine::Vec3 w = engine::Pointer::WorldPosition();
    UpdateTouchRecord(w);
    HandCard* touched = SelectCard(w, false);
    // A drag needs a card selected in an earlier frame, so a first touch can only select. Clearing
    // the record lets the release be judged by the drag's own movement.
    if (SelectCard(w, true) != nullptr && CheckDrag()) {
        InitTouchRecord();
        state = HandState::dragging;
        return;
    }
    if (touched == nullptr) {
        return;
    }
    if (HandCard* previous = Selected(); previous != nullptr && previous != touched) {
        // Sliding onto another card starts the hold count again, so the new card needs its own 11
        // frames before it can be dragged.
        InitTouchRecord();
        previous->SetSelected(false);
        selectedCard.reset();
    }
    touched->SetSelected(true);
    selectedCard = touched->gameValue;
    playButton.SetVisible(true);
}

void Hand::UpdateDrag() {
    HandCard* selected = Selected();
    const float playLine = HandRadius() + AutoPlayLine();
    if (engine::Pointer::Held()) {
        const engine::Vec3 w = engine::Pointer::WorldPosition();
        UpdateTouchRecord(w);
        if (selected == nullptr || !selected->cardObject) {
            return;
        }
        const engine::Vec3 at{w.x, w.y, -1};
        selected->cardObject->SetPosition(at);
        selected->selectedLocation = at;
        // Crossing the line, by default 15 + 4 = 19 units from the centre, confirms the play while
        // the finger is still down.
        if (DistanceFromCenter(at) > playLine) {
            waitingForPlay = false;
        }
        return;
    }
    // Judged before InitTouchRecord, which would wipe the samples that CheckFlick needs.
    if (selected != nullptr && selected->cardObject &&
        (DistanceFromCenter(selected->cardObject->Position()) > playLine || CheckFlick())) {
        waitingForPlay = false;
    }
    state = HandState::idle;
    InitTouchRecord();
    AdjustHand();
    if (selected != nullptr) {
        selected->SetSelected(true);
    }
}

// Button, flick and drag all confirm by clearing waitingForPlay, which this sequence waits for.
// With nothing selected the callback gets NOT_A_CARD; a refusal, or an empty callback, starts the
// wait again.
engine::Sequence Hand::WaitForPlayConfirmation(PlayButtonPressed onPlayButtonPressed) {
    waitingForPlay = true;
    while (true) {
        auto confirmed = [this] { return !waitingForPlay; };
        co_await engine::Until(confirmed);
        const HandCard* selected = Selected();
        // The code is copied before the callback runs, since the callback may take the card out of
        // the hand and leave selected dangling.
        const auto value =
            selected != nullptr ? selected->gameValue : static_cast<std::uint8_t>(CardConstants::NOT_A_CARD);
        DisablePlayButton();
        if (onPlayButtonPressed && onPlayButtonPressed(value)) {
            co_return;
        }
        waitingForPlay = true;
    }
}

}  // namespace spades
