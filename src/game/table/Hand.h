#pragma once
// The cards of one seat laid out on an arc along an edge of the table. The local player's view also
// takes the touches of a card play: select a card, then play it by the play button, an upward flick or
// dragging it past the play line.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Handles.h"
#include "engine/Object.h"
#include "engine/Quat.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/Vec.h"
#include "game/rules/VkPlayer.h"
#include "game/table/Card.h"

namespace spades {

class Deck;

enum class HandOrientation { bottom = 0, left = 1, top = 2, right = 3 };

// The shape of the fan: lengths in world units at a rectangle scale of 1, angles in degrees.
struct HandLayout {
    HandOrientation handOrientation = HandOrientation::bottom;
    float handOffset = 0;
    float handRadius = 15;
    float handArcAngle = 40;
    float handReselectionOffset = 1;
    float maxHandArcSpacing = 5;
    engine::Vec2 radialTranslation;
    float radialOffsetAngle = 0;
    float cardZSpacing = 0.1f;
    float secondaryRotationDelta = 5;
    float secondaryArcAngle = 30;
    float cardSelectionOffset = 1;
    float autoPlayLine = 4;
    float flickVelocityThreshold = 20;
};

// The area of the hand: where its edge lies in the world, its half extents and its scale.
struct HandArea {
    engine::Vec3 position;
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    engine::Vec2 scale{1, 1};
};

class Hand : public engine::Object {
public:
    using Orientation = HandOrientation;
    enum class HandState { idle = 0, selection = 1, dragging = 2 };

    using Layout = HandLayout;
    using Area = HandArea;

    struct HandCard {
        std::uint8_t gameValue = 0;
        engine::Ref<Card> cardObject;
        bool isSelected = false;
        engine::Vec3 selectedLocation;

        void SetSelected(bool selected);
    };

    // Answers whether the card the player confirmed is taken; false keeps the view waiting.
    using PlayButtonPressed = std::function<bool(std::uint8_t)>;

    static constexpr int kTouchRecord = 16;
    static constexpr int kFramesHeldToDrag = 11;

    explicit Hand(Layout layout = {}, std::optional<Area> area = std::nullopt);

    void SetupPosition();
    void SetupHand(const VkPlayer& player, bool isHumanPlayer, Deck& myDeck);
    void ShowHand();
    engine::Ref<Card> RemovePlay(std::uint8_t cardValue);
    void AdjustHand();
    void ClearHand();
    engine::Vec3 CardPosition(int cardIDX, int numCards) const;
    engine::Quat CardRotation(int cardIDX, int numCards, bool flipFlag) const;

    engine::Sequence WaitForPlayConfirmation(PlayButtonPressed onPlayButtonPressed);
    HandCard* GetSelectedCard();
    void PlayCardButtonPressed() { waitingForPlay = false; }
    void StopWaitingForPlay() { DisablePlayButton(); }
    void UnselectCards();
    void EnableTouchControls() { waitingForPlay = true; }
    // The button shown while a card is selected and a play is awaited.
    void SetPlayButton(engine::Group button);

    float HandOffset() const { return Scaled(layout.handOffset); }
    float HandRadius() const { return Scaled(layout.handRadius); }
    float HandArcAngle() const { return layout.handArcAngle; }
    float HandReselectionOffset() const { return Scaled(layout.handReselectionOffset); }
    float MaxHandArcSpacing() const { return Scaled(layout.maxHandArcSpacing); }
    engine::Vec2 RadialTranslation() const;
    float RadialOffsetAngle() const { return Scaled(layout.radialOffsetAngle); }
    float CardZSpacing() const { return layout.cardZSpacing; }
    float AutoPlayLine() const { return Scaled(layout.autoPlayLine); }

    const std::vector<HandCard>& Cards() const { return handCards; }
    bool IsPlayer() const { return isPlayer; }
    bool WaitingForPlay() const { return waitingForPlay; }
    HandState State() const { return state; }
    engine::Vec3 RotationCenter() const { return handRotationCenter; }

protected:
    void Awake() override;
    void Update() override;

private:
    HandCard* Selected();
    HandCard* Find(std::uint8_t code);
    float Scaled(float value) const { return area ? value * area->scale.x : value; }
    void DisablePlayButton();
    void UnselectAllCards();
    void InitTouchRecord();
    void UpdateTouchRecord(engine::Vec3 point);
    HandCard* SelectCard(engine::Vec3 point, bool dragFlag);
    bool CheckDrag() const;
    bool CheckFlick() const;
    float DistanceFromCenter(engine::Vec3 point) const;
    void UpdateIdle();
    void UpdateDrag();

    Layout layout;
    std::optional<Area> area;
    engine::Group playButton;
    std::vector<HandCard> handCards;
    std::optional<std::uint8_t> selectedCard;  // by code, so that a card leaving the view can't dangle
    engine::Quat showRotation;
    engine::Vec3 handRotationCenter;
    engine::Vec3 handRotationCenterline;
    std::array<engine::Vec3, kTouchRecord> touchRecord{};
    std::array<float, kTouchRecord> touchTimeDelta{};
    bool isPlayer = false;
    bool waitingForPlay = false;
    HandState state = HandState::idle;
};

}  // namespace spades
