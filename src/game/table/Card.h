#pragma once
// One card object on the table: the face or back it shows, its rest placement in the fan or on the
// table, and the lift it takes while the player has it selected.

#include <optional>
#include <string>

#include "engine/Object.h"
#include "engine/Quat.h"
#include "engine/Vec.h"
#include "game/rules/Pack.h"

namespace spades {

// One card face of the deck: its suit and value as the pictures describe them, and its picture.
struct CardInfo {
    FaceSuit cardSuit = FaceSuit::spades;
    FaceValue cardFaceValue = FaceValue::ace;
    std::string Front;
};

class Card : public engine::Object {
public:
    // Every card is drawn and touched at the size of the art, 196 x 276 canvas pixels.
    static constexpr engine::Vec2 kSize{196.0f / 192.0f, 276.0f / 192.0f};

    explicit Card(std::string name = {});

    // With a face, the card stores it and takes its picture; it always takes the back and shows it.
    void SetCardInfo(std::optional<CardInfo> info, std::string backFace);
    void ShowBack();
    // The face is drawn mirrored, because a face-up card is also turned half about y.
    void ShowFront();
    void SetSelected(bool selected);
    void ToggleCollider(bool on);

    const std::optional<CardInfo>& Info() const { return cardInfo; }
    const std::string& GetFaceSprite() const { return Front; }
    const std::string& BackFace() const { return Back; }
    bool ShowsFront() const;

    engine::Vec3 OriginPosition() const { return originPosition; }
    void SetOriginPosition(engine::Vec3 position);
    engine::Quat OriginRotation() const { return originRotation; }
    void SetOriginRotation(engine::Quat rotation);

    engine::Vec3 SelectedOffset;

private:
    std::string Front;
    std::string Back;
    std::optional<CardInfo> cardInfo;
    engine::Vec3 originPosition;
    engine::Quat originRotation;
};

}  // namespace spades
