/*
 * Lays the table out from the screen's template, makes the four hands and the deck, and moves
 * cards in sequences that advance once a frame. CreateOn builds the board; Init must come before
 * SetupHands and StartDeal, as both work with the deck it makes. A deal keeps its flying cards in
 * dealCards and seat 0's landed ones in playerDealCards, until ShowHands replaces the latter with
 * the real hand. Played cards gather in board, whose size sets the depth of the next one, until
 * ClearoutBook or ResetBook empties it.
 */
#include "game/table/Board.h"

#include <cmath>

#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "game/table/PlayButton.h"
#include "ui/AudioController.h"

namespace spades {
namespace {

constexpr int kDealtCards = 52;
constexpr int kCardsPerHand = 13;
constexpr int kSeats = 4;
// A played card turns about half a turn on its way, a little more or less each time.
constexpr int kLeastPlayTurn = 170;
constexpr int kMostPlayTurnExclusive = 190;
// Each card of a book lies a little nearer than the one before it; so does each dealt card.
constexpr float kBookDepthStep = 0.1f;
constexpr float kDealDepthStep = 0.01f;
// The dealt cards fly this much nearer than the deck, over the table and the hands.
constexpr float kDealDepth = 1;

// The fan of the local player's hand, tuned so that a card plays well with a mouse as with a finger:
// an arc wide enough for thirteen readable corners, a play line a card's height above the hand, and a
// flick a quick mouse stroke reaches.
constexpr Hand::Layout kPlayerHand{.handOrientation = Hand::Orientation::bottom,
                                   .handRadius = 6.3f,
                                   .handReselectionOffset = 0.3f,
                                   .cardZSpacing = -0.1f,  // later cards lie over earlier ones
                                   .cardSelectionOffset = 0.3f,
                                   .autoPlayLine = 1.5f,
                                   .flickVelocityThreshold = 12.0f};

// Copies the local player's fan and changes only the edge it faces, so tuning kPlayerHand changes
// all four hands.
Hand::Layout HiddenHand(Hand::Orientation orientation) {
    Hand::Layout layout = kPlayerHand;
    layout.handOrientation = orientation;
    return layout;
}

// The template's rectangles of the four hands, by seat, and each seat's edge of the table.
struct SeatArea {
    const char* item;
    Board::Position position;
    Hand::Orientation orientation;
};
// The row index is the seat number. Row 0 must stay the local player's, because seat 0 gets the
// play button and keeps its dealt cards on the table.
constexpr SeatArea kSeatAreas[kSeats] = {
    {"HandBottom", Board::Position::bottom, Hand::Orientation::bottom},
    {"HandRight", Board::Position::right, Hand::Orientation::right},
    {"HandTop", Board::Position::top, Hand::Orientation::top},
    {"HandLeft", Board::Position::left, Hand::Orientation::left},
};

engine::Vec3 WorldCentre(const engine::Group& item) {
    const engine::Vec2 size = item.Size();
    const engine::Vec2 corner = item.CanvasPosition();
    return engine::Canvas::ToWorld({corner.x + size.x / 2, corner.y + size.y / 2});
}

// The extents are half the size in world units, measured from the centre. The scale is not
// multiplied in but handed over beside them.
Hand::Area AreaOf(const engine::Group& item) {
    const engine::Vec2 half = item.Size() * (0.5f / engine::Canvas::kPixelsPerUnit);
    const float scale = item.Scale();
    return {WorldCentre(item), -half.x, half.x, -half.y, half.y, {scale, scale}};
}

}  // namespace

// A rectangle the template lacks is no error: the deck then keeps its default position, and the
// seat's area stays empty for the hand to receive as such.
Board::Layout Board::LayoutFromTemplate(const engine::Object& screen) {
    Layout layout;
    if (const auto deck = screen.Find<engine::Group>("DeckStart"); deck.IsBound()) {
        layout.deckStartPosition = WorldCentre(deck);
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        const SeatArea& each = kSeatAreas[seat];
        layout.positions[seat] = each.position;
        layout.hands[seat] = seat == 0 ? kPlayerHand : HiddenHand(each.orientation);
        if (const auto area = screen.Find<engine::Group>(each.item); area.IsBound()) {
            layout.areas[seat] = AreaOf(area);
        }
    }
    return layout;
}

engine::Ref<Board> Board::CreateOn(engine::Object& screen) {
    auto board = engine::Scene::Create<Board>(&screen, LayoutFromTemplate(screen));
    screen.Find<engine::WorldView>("Table").Show(board);
    const auto slot = screen.Find<engine::Group>("PlayButtonSlot");
    // Reads players[0].hand, so the hands made in Awake must exist by the time Create returns.
    auto button =
        engine::Templates::InstantiateIn<PlayButton>(PlayButton::kTemplate, slot, board->players[0].hand);
    if (button) {
        board->players[0].hand->SetPlayButton(button->Find<engine::Group>("playButton"));
    }
    return board;
}

Board::Board(Layout layout) : Object("Board"), layout(std::move(layout)) {}

void Board::Awake() {
    for (int seat = 0; seat < kSeats; ++seat) {
        players[seat].position = layout.positions[seat];
        players[seat].hand = engine::Scene::Create<Hand>(this, layout.hands[seat], layout.areas[seat]);
    }
}

void Board::Init(const IRuleBook& ruleBook, float scaleFactor, std::string backFace) {
    workingDeck = engine::Scene::Create<Deck>(this, std::move(backFace));
    workingDeck->Init(ruleBook.GetIsDiamondDueceHigh(), scaleFactor);
}

void Board::SetupHands(const std::vector<VkPlayer>& seats) {
    // Without a deck there are no cards to give out, so a call before Init changes nothing.
    if (!workingDeck) {
        return;
    }
    // Stops at the shorter of the two lists, so surplus seats are ignored and missing ones leave
    // their hands as they were.
    for (std::size_t i = 0; i < seats.size() && i < players.size(); ++i) {
        players[i].hand->SetupHand(seats[i], !seats[i].IsAI, *workingDeck);
    }
}

// Seat numbers wrap round the table: seat 5 gives the hand of seat 1.
Hand& Board::GetHandForPlayer(int seat) const {
    return *players[static_cast<std::size_t>(seat) % players.size()].hand;
}

engine::Vec3 Board::GetTargetPoints(int playerIdx) const {
    const engine::Vec3 d = layout.deckStartPosition;
    // PlayCard adds the card to board before asking for its target, so the count includes the card
    // itself: the first of a book lies 0.1 nearer than the deck and the fourth 0.4.
    const float z = d.z - kBookDepthStep * static_cast<float>(board.size());
    switch (players[static_cast<std::size_t>(playerIdx) % players.size()].position) {
        case Position::bottom:
            return {d.x, d.y - Board::kSpotAlong, z};
        case Position::right:
            return {d.x + Board::kSpotAcross, d.y, z};
        case Position::top:
            return {d.x, d.y + Board::kSpotAlong, z};
        case Position::left:
            return {d.x - Board::kSpotAcross, d.y, z};
    }
    return Object::Position();
}

engine::Sequence Board::StartDeal() {
    DestroyCards(playerDealCards);
    dealCards.emplace();
    playerDealCards.emplace();
    if (!workingDeck || workingDeck->GetCardPrefabCount() == 0) {
        co_return;
    }
    const engine::Vec3 d = layout.deckStartPosition;
    for (int i = 0; i < kDealtCards; ++i) {
        // Cards go round the table one at a time: card 17 goes to seat 1 as the fifth card of its
        // fan, slot 4.
        const int seat = i % kSeats;
        const int slot = i / kSeats;
        const Hand& hand = *players[static_cast<std::size_t>(seat)].hand;
        // The first card is made at the deck's own depth and each later one at the starting depth
        // of the card before it. MoveCard puts them at startPos once their flight begins.
        const float made = i == 0 ? d.z : d.z - kDealDepth + kDealDepthStep * static_cast<float>(i - 1);
        DealDetails details;
        details.cardObject = workingDeck->GetAnyCard({d.x, d.y, made}, engine::Quat::Identity());
        details.startPos = {d.x, d.y, d.z - kDealDepth + kDealDepthStep * static_cast<float>(i)};
        details.startRotation = engine::Quat::Identity();
        const engine::Vec3 slotPosition = hand.CardPosition(slot, kCardsPerHand);
        // The depth order turns over in flight. Card 0 starts nearest and card 51 starts 0.49
        // nearer than the deck, but card 51 lands 1.51 nearer, over the cards dealt before it.
        details.endPos = {slotPosition.x, slotPosition.y,
                          d.z - kDealDepth - kDealDepthStep * static_cast<float>(i)};
        details.endRotation = hand.CardRotation(slot, kCardsPerHand, false);
        details.startDelay = dealCardDelay;
        details.player = seat == 0;
        dealCards->push_back(details);
    }
    const engine::SequenceHandle driver = StartSequence(DealCards());
    co_await driver;
}

// Starts every flight at once and lets the delays space them out, then waits until the landings
// have emptied dealCards.
engine::Sequence Board::DealCards() {
    if (!dealCards || dealCards->empty()) {
        dealCards.reset();
        co_return;
    }
    for (int index = static_cast<int>(dealCards->size()) - 1; index >= 0; --index) {
        const DealDetails& entry = (*dealCards)[static_cast<std::size_t>(index)];
        // The delay grows with the index: at 0.05 s a card, card 51 sets off after 2.55 s and
        // lands about half a second later.
        StartSequence(MoveCard(entry, dealMoveTime, entry.startDelay * static_cast<float>(index)));
    }
    // A list that has been reset counts as landed too, so the wait never reads an absent one.
    auto landed = [this] { return !dealCards || dealCards->empty(); };
    co_await engine::Until(landed);
    // The list outlives the last landing by a frame, and Dealing() stays true for as long.
    co_await engine::NextFrame{};
    dealCards.reset();
}

// Takes its details by value, because landing erases the entry from dealCards while this sequence
// still uses them. moveTime must be above zero: the landing is handled inside the loop, and
// DealCards waits for it.
engine::Sequence Board::MoveCard(DealDetails obj, float moveTime, float delay) {
    co_await engine::Seconds{delay};
    float time = 0;
    while (time < moveTime) {
        time += engine::Time::Delta();
        const float t = std::clamp(time / moveTime, 0.0f, 1.0f);
        if (obj.cardObject) {
            obj.cardObject->SetPosition(obj.startPos + (obj.endPos - obj.startPos) * t);
            obj.cardObject->SetRotation(engine::Quat::Nlerp(obj.startRotation, obj.endRotation, t));
            obj.cardObject->GetSprite()->SetOpacity(t);
        }
        if (t >= 1) {
            if (obj.player) {
                if (obj.cardObject) {
                    obj.cardObject->SetPosition(obj.endPos);
                }
                if (playerDealCards) {
                    playerDealCards->push_back(obj);
                }
                AudioController::PlaySFX(AudioController::SFXid::cardDeal);
            } else if (obj.cardObject) {
                engine::Scene::Destroy(*obj.cardObject);
            }
            if (dealCards) {
                // Removing the landed card's entry is what lets DealCards finish.
                std::erase_if(*dealCards,
                              [&obj](const DealDetails& each) { return each.cardObject == obj.cardObject; });
            }
        }
        co_await engine::NextFrame{};
    }
}

void Board::ShowHands() {
    for (const Player& player : players) {
        player.hand->ShowHand();
    }
    DestroyCards(playerDealCards);
}

// Takes the card out of the seat's hand, adds it to the book and flies it to the seat's spot. If
// the hand yields no card, the sequence ends with the book unchanged.
engine::Sequence Board::PlayCard(int seat, int card, engine::Vec3 start) {
    AudioController::PlaySFX(AudioController::SFXid::cardPlay);
    engine::Ref<Card> played = GetHandForPlayer(seat).RemovePlay(static_cast<std::uint8_t>(card));
    if (!played) {
        co_return;
    }
    // The card now lies on the table, no longer in the hand.
    played->SetParent(this);
    board.push_back(played);
    played->SetActive(true);
    // A start of about zero means that the caller gave none, and the card flies from where it is.
    const engine::Vec3 from = start.SquaredLength() < 1e-10f ? played->Position() : start;
    const engine::Vec3 to = GetTargetPoints(seat);
    const engine::Quat rotationFrom = played->Rotation();
    engine::Vec3 euler = rotationFrom.EulerAngles();
    // The upper bound is exclusive, so the turn is a whole number from 170 to 189 degrees, added
    // to the angle the card had in the hand.
    euler.z += static_cast<float>(engine::Random::Range(kLeastPlayTurn, kMostPlayTurnExclusive));
    // Despite its name, cardPlaySpeed is a duration in seconds: a larger value makes the flight
    // slower.
    co_await PlayCardAnimate(played, from, to, rotationFrom, engine::Quat::Euler(euler), cardPlaySpeed);
}

engine::Sequence Board::PlayCardAnimate(engine::Ref<Card> card, engine::Vec3 posFrom, engine::Vec3 posTo,
                                        engine::Quat rotFrom, engine::Quat rotTo, float moveTime) {
    if (!card) {
        co_return;
    }
    float time = 0;
    // The card is checked again every frame, since it may be destroyed while the sequence waits.
    while (time < moveTime && card) {
        time += engine::Time::Delta();
        const float t = std::clamp(time / moveTime, 0.0f, 1.0f);
        card->SetPosition(engine::Vec3::Lerp(posFrom, posTo, t));
        card->SetRotation(engine::Quat::Nlerp(rotFrom, rotTo, t));
        co_await engine::NextFrame{};
    }
}

engine::Sequence Board::ClearoutBook(int winner) {
    engine::Log::Info("Winner is Player {}", winner);
    const float d = clearBookDistance;
    // The step towards the winner's edge. It is added to local positions, so it follows the
    // board's own axes.
    engine::Vec3 c;
    switch (players[static_cast<std::size_t>(winner) % players.size()].position) {
        case Position::bottom:
            c = {0, -d, 0};
            break;
        case Position::right:
            c = {d, 0, 0};
            break;
        case Position::top:
            c = {0, d, 0};
            break;
        case Position::left:
            c = {-d, 0, 0};
            break;
    }
    float time = 0;
    while (time < kClearBookSeconds) {
        time += engine::Time::Delta();
        const float t = std::clamp(time / kClearBookSeconds, 0.0f, 1.0f);
        // Each frame adds its step to the last, so the cards speed away towards the winner.
        for (const auto& card : board) {
            if (card) {
                card->SetLocalPosition(card->LocalPosition() + c * t);
            }
        }
        co_await engine::NextFrame{};
    }
    // The cards are hidden, not destroyed, and leave the book only after the sweep; the next card
    // played then starts again at the first depth.
    for (const auto& card : board) {
        if (card) {
            card->SetActive(false);
        }
    }
    board.clear();
}

// Destroys the objects as well as the list and always leaves the optional empty. Entries whose
// card has already gone are passed over.
void Board::DestroyCards(std::optional<std::vector<DealDetails>>& cards) {
    if (cards) {
        for (const DealDetails& each : *cards) {
            if (each.cardObject) {
                engine::Scene::Destroy(*each.cardObject);
            }
        }
    }
    cards.reset();
}

void Board::CancelDealCards() {
    StopAllSequences();
    DestroyCards(playerDealCards);
    DestroyCards(dealCards);
}

void Board::CleadHands() {
    for (const Player& player : players) {
        player.hand->ClearHand();
    }
}

// Leaves the book as ClearoutBook does, but at once and without the sweep.
void Board::ResetBook() {
    for (const auto& card : board) {
        if (card) {
            card->SetActive(false);
        }
    }
    board.clear();
}

}  // namespace spades
