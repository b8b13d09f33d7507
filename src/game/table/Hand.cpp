/*
 * Keeps the cards that a seat holds and works out where each lies on its fan. SetupPosition turns
 * the area into a centre and a centreline, from which CardPosition and CardRotation derive each
 * card's place by the number of cards held. SetupHand fills the list, ShowHand puts the cards in
 * place, and AdjustHand renews their origins whenever the number changes. The selection is kept
 * both as a flag on the card and as a code in selectedCard, and the touch handling relies on both.
 */
#include "game/table/Hand.h"

#include <algorithm>
#include <cmath>

#include "engine/Sprite.h"
#include "game/table/Deck.h"
#include "ui/AudioController.h"

namespace spades {
namespace {

struct Placement {
    Hand::Orientation orientation;
    engine::Vec3 showEuler;
};
// A face-up card is turned half about y to show its face; the z angle turns the fan to its edge.
constexpr Placement kPlacements[] = {
    {Hand::Orientation::bottom, {0, 180, 0}},
    {Hand::Orientation::left, {0, 180, 90}},
    {Hand::Orientation::top, {0, 180, 180}},
    {Hand::Orientation::right, {0, 180, 270}},
};

engine::Vec3 TurnedAboutZ(engine::Vec3 v, float degrees) {
    return engine::Quat::Euler(0, 0, degrees).Rotate(v);
}

}  // namespace

void Hand::HandCard::SetSelected(bool selected) {
    if (!cardObject) {
        return;
    }
    cardObject->SetSelected(selected);
    // The sound plays only on the change to selected, because UpdateIdle calls this in every frame
    // that the finger rests on the card.
    if (selected && !isSelected) {
        AudioController::PlaySFX(AudioController::SFXid::cardSelect);
    }
    isSelected = selected;
    selectedLocation = selected ? cardObject->Position() : engine::Vec3{};
}

Hand::Hand(Layout layout, std::optional<Area> area) : Object("Hand"), layout(layout), area(area) {}

void Hand::Awake() {
    // Placed at once, so that a deal in the frame the board was made already finds the arc.
    SetupPosition();
}

engine::Vec2 Hand::RadialTranslation() const {
    return {Scaled(layout.radialTranslation.x), Scaled(layout.radialTranslation.y)};
}

// Without an area nothing is derived: the centre and centreline stay zero, and Scaled leaves
// lengths as they are.
void Hand::SetupPosition() {
    if (!area) {
        return;
    }
    const engine::Vec3 p = area->position;
    const float r = HandRadius();
    const float o = HandOffset();
    for (const Placement& each : kPlacements) {
        if (each.orientation == layout.handOrientation) {
            showRotation = engine::Quat::Euler(each.showEuler);
        }
    }
    switch (layout.handOrientation) {
        case Orientation::bottom: {
            const float y0 = p.y + area->yMin * area->scale.y + o;
            // With the edge at y0 = -5 and a radius of 15, the centre lies at -20, beyond the
            // edge, and the centreline (0, 15, 0) leads back up to it. The other three cases do
            // the same along their own axis.
            handRotationCenter = {p.x, y0 - r, p.z};
            handRotationCenterline = {0, r, 0};
            SetPosition({p.x, y0, p.z});
            break;
        }
        case Orientation::left: {
            const float x0 = p.x + area->xMin * area->scale.x + o;
            handRotationCenter = {x0 - r, p.y, p.z};
            handRotationCenterline = {r, 0, 0};
            SetPosition({x0, p.y, p.z});
            break;
        }
        case Orientation::top: {
            // The offset is added along the positive axis for all four edges, so a positive one
            // moves the bottom and top hands up, and the left and right hands to the right.
            const float y0 = p.y + area->yMax * area->scale.y + o;
            handRotationCenter = {p.x, y0 + r, p.z};
            handRotationCenterline = {0, -r, 0};
            SetPosition({p.x, y0, p.z});
            break;
        }
        case Orientation::right: {
            const float x0 = p.x + area->xMax * area->scale.x + o;
            handRotationCenter = {x0 + r, p.y, p.z};
            handRotationCenterline = {-r, 0, 0};
            SetPosition({x0, p.y, p.z});
            break;
        }
    }
}

// The angle counts down from half the fan's width. At the default layout and a scale of 1, four
// cards would get 40 / 4 = 10 degrees each but are capped at 5, so they lie at 7.5, 2.5, -2.5 and
// -7.5; thirteen cards get about 3.08. The spacing goes by the cards held, while numCards only
// sends an index at or past it back to 0.
engine::Vec3 Hand::CardPosition(int cardIDX, int numCards) const {
    // At least 1, so that an empty hand doesn't divide by zero.
    const int n = std::max(1, static_cast<int>(handCards.size()));
    const float spacing = std::min(HandArcAngle() / static_cast<float>(n), MaxHandArcSpacing());
    const int i = cardIDX >= numCards ? 0 : cardIDX;
    const float angle =
        spacing * static_cast<float>(n - 1) * 0.5f - RadialOffsetAngle() - spacing * static_cast<float>(i);
    const engine::Vec2 t = RadialTranslation();
    engine::Vec3 position =
        handRotationCenter + TurnedAboutZ(handRotationCenterline, angle) + TurnedAboutZ({t.x, t.y, 0}, angle);
    // Each card gets a depth of its own, one step of CardZSpacing from the next, so that
    // overlapping cards don't share a plane.
    position.z = handRotationCenter.z + LocalPosition().z + CardZSpacing() * static_cast<float>(i + 1);
    return position;
}

engine::Quat Hand::CardRotation(int cardIDX, int numCards, bool flipFlag) const {
    const int n = std::max(1, static_cast<int>(handCards.size()));
    // The cap is scaled by the ratio of the two arcs, by default 5 / 40 * 30 = 3.75 degrees, so
    // that tilt and spacing reach their limits at the same number of cards.
    const float step = std::min(layout.secondaryArcAngle / static_cast<float>(n),
                                MaxHandArcSpacing() / HandArcAngle() * layout.secondaryArcAngle);
    const int i = cardIDX >= numCards ? 0 : cardIDX;
    const float a = step * static_cast<float>(i);
    const float half = step * static_cast<float>(n - 1) * 0.5f;
    // The two results are exact opposites. A card turned half about y tilts the other way about z,
    // so ShowHand and AdjustHand pass true for their face-up cards.
    const float angle =
        flipFlag ? layout.secondaryRotationDelta + a - half : half - a - layout.secondaryRotationDelta;
    return engine::Quat::Euler(0, 0, angle);
}

void Hand::SetupHand(const VkPlayer& player, bool isHumanPlayer, Deck& myDeck) {
    handCards.clear();
    selectedCard.reset();
    isPlayer = isHumanPlayer;
    for (int code : player.Cards) {
        HandCard card;
        card.gameValue = static_cast<std::uint8_t>(code);
        card.cardObject = myDeck.GetCard(code);
        if (card.cardObject) {
            // Held cards lie under the hand, which is where the driver finds them.
            card.cardObject->SetParent(this);
            card.cardObject->SetActive(false);
            card.cardObject->GetSprite()->SetOpacity(1);
        }
        // A code for which the deck gave no card still takes a place in the fan, which is why the
        // other methods test cardObject.
        handCards.push_back(card);
    }
}

void Hand::ShowHand() {
    const int n = static_cast<int>(handCards.size());
    for (int i = 0; i < n; ++i) {
        const auto& card = handCards[static_cast<std::size_t>(i)].cardObject;
        if (!card) {
            continue;
        }
        card->SetPosition(CardPosition(i, n));
        card->SetRotation(showRotation * CardRotation(i, n, true));
        // The other seats' cards are placed too, but stay inactive.
        card->SetActive(isPlayer);
        card->ShowFront();
    }
    if (isPlayer) {
        AdjustHand();
    }
}

void Hand::AdjustHand() {
    const int n = static_cast<int>(handCards.size());
    for (int i = 0; i < n; ++i) {
        const auto& card = handCards[static_cast<std::size_t>(i)].cardObject;
        if (!card) {
            continue;
        }
        const engine::Vec3 p = CardPosition(i, n);
        // Points from the arc's centre out through the card, so each card rises along its own
        // radius. Normalizing makes the offset exactly cardSelectionOffset long, whatever the
        // radius.
        const engine::Vec3 dir =
            engine::Vec3{p.x - handRotationCenter.x, p.y - handRotationCenter.y, -1}.Normalized();
        card->SetOriginPosition(p);
        card->SetOriginRotation(showRotation * CardRotation(i, n, true));
        card->SelectedOffset = dir * layout.cardSelectionOffset;
        card->SetActive(isPlayer);
        card->ToggleCollider(isPlayer);
    }
}

engine::Ref<Card> Hand::RemovePlay(std::uint8_t cardValue) {
    const auto found = std::ranges::find_if(
        handCards, [cardValue](const HandCard& card) { return card.gameValue == cardValue; });
    if (found == handCards.end()) {
        return {};
    }
    // Copied out first, because erasing the entry ends the use of found.
    engine::Ref<Card> card = found->cardObject;
    if (selectedCard == cardValue) {
        selectedCard.reset();
    }
    handCards.erase(found);
    // Has to follow the erase: the spacing depends on how many cards are held, so each removal
    // moves the places of those that remain.
    AdjustHand();
    return card;
}

void Hand::ClearHand() {
    for (const HandCard& card : handCards) {
        if (card.cardObject) {
            card.cardObject->SetActive(false);
        }
    }
    handCards.clear();
    selectedCard.reset();
}

// The pointer leads into handCards and holds only until a card is added or removed.
Hand::HandCard* Hand::Find(std::uint8_t code) {
    const auto found =
        std::ranges::find_if(handCards, [code](const HandCard& card) { return card.gameValue == code; });
    return found == handCards.end() ? nullptr : &*found;
}

Hand::HandCard* Hand::Selected() {
    return selectedCard ? Find(*selectedCard) : nullptr;
}

// Goes by the flag on the card, where Selected goes by the stored code. UnselectAllCards clears
// the flags alone, UnselectCards both.
Hand::HandCard* Hand::GetSelectedCard() {
    const auto found = std::ranges::find_if(handCards, [](const HandCard& card) { return card.isSelected; });
    return found == handCards.end() ? nullptr : &*found;
}

void Hand::UnselectAllCards() {
    for (HandCard& card : handCards) {
        // Cleared here as well, since HandCard::SetSelected returns early for an entry without a
        // card object.
        card.isSelected = false;
        if (card.cardObject) {
            card.cardObject->SetSelected(false);
        }
    }
}

void Hand::UnselectCards() {
    UnselectAllCards();
    selectedCard.reset();
}

void Hand::SetPlayButton(engine::Group button) {
    playButton = std::move(button);
    playButton.SetVisible(false);
}

void Hand::DisablePlayButton() {
    waitingForPlay = false;
    playButton.SetVisible(false);
    // Cleared so that the movement of this play can't count as a flick or a long hold in the next
    // one.
    InitTouchRecord();
    state = HandState::idle;
}

}  // namespace spades
