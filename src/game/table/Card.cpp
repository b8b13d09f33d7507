/*
 * Keeps a card's two pictures and its rest placement, and switches the one sprite between them.
 * The origin setters also move the card, so rest and actual placement agree until it is selected
 * or flown.
 */
#include "game/table/Card.h"

#include "engine/Collider.h"
#include "engine/Sprite.h"

namespace spades {

Card::Card(std::string name) : Object(std::move(name)) {
    AddSprite().SetSize(kSize);
    AddCollider().size = kSize;
}

void Card::SetCardInfo(std::optional<CardInfo> info, std::string backFace) {
    if (info) {
        // Copied before info is moved from on the next line.
        Front = info->Front;
        cardInfo = std::move(info);
    }
    Back = std::move(backFace);
    ShowBack();
}

void Card::ShowBack() {
    GetSprite()->SetFlipX(false);
    GetSprite()->SetPicture(Back);
}

void Card::ShowFront() {
    GetSprite()->SetFlipX(true);
    GetSprite()->SetPicture(Front);
}

bool Card::ShowsFront() const {
    // A card made without a face has no Front and never counts as face up.
    return !Front.empty() && GetSprite()->Picture() == Front;
}

void Card::SetSelected(bool selected) {
    // Measured from the origin, so selecting twice does not lift the card twice.
    SetPosition(selected ? originPosition + SelectedOffset : originPosition);
}

void Card::ToggleCollider(bool on) {
    if (engine::Collider* collider = GetCollider()) {
        collider->enabled = on;
    }
}

void Card::SetOriginPosition(engine::Vec3 position) {
    originPosition = position;
    SetPosition(position);
}

void Card::SetOriginRotation(engine::Quat rotation) {
    originRotation = rotation;
    SetRotation(rotation);
}

}  // namespace spades
