#pragma once
// The card table inside the game screen: the game's deck and the four seats' hands, and the three
// movements of cards on it: the deal, a card played to the middle, and a book swept to its winner.
// It keeps no game state: which cards a seat holds and who won come from the callers.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Handles.h"
#include "engine/Object.h"
#include "engine/Quat.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "game/rules/IRuleBook.h"
#include "game/rules/VkPlayer.h"
#include "game/table/Deck.h"
#include "game/table/Hand.h"

namespace spades {

enum class BoardPosition { bottom = 0, right = 1, top = 2, left = 3 };

// How the table is laid out: where the deck lies and where each seat's hand and trick spot are.
struct BoardLayout {
    engine::Vec3 deckStartPosition;
    std::array<BoardPosition, 4> positions{BoardPosition::bottom, BoardPosition::right, BoardPosition::top,
                                           BoardPosition::left};
    std::array<HandLayout, 4> hands{};
    std::array<std::optional<HandArea>, 4> areas{};
};

class Board : public engine::Object {
public:
    using Position = BoardPosition;

    // A trick spot lies towards its seat's edge, near enough to the deck that a card turned as it lands
    // stays clear of the seats' avatars and name plates: the partner's above and the two at the sides.
    static constexpr float kSpotAlong = 0.65f;  // towards the partner and the player
    static constexpr float kSpotAcross = 0.5f;  // towards the seats at the sides

    struct Player {
        Position position = Position::bottom;
        engine::Ref<Hand> hand;
    };

    struct DealDetails {
        engine::Ref<Card> cardObject;
        engine::Vec3 startPos;
        engine::Vec3 endPos;
        engine::Quat startRotation;
        engine::Quat endRotation;
        float startDelay = 0;
        bool player = false;
    };

    using Layout = BoardLayout;

    // The game screen's template names the parts the board is laid out by; see Board.cpp.
    static Layout LayoutFromTemplate(const engine::Object& screen);

    explicit Board(Layout layout = {});
    // A board for the game screen: laid out by its template, drawn in its "Table" view, with the play
    // button put into its "PlayButtonSlot".
    static engine::Ref<Board> CreateOn(engine::Object& screen);

    // The deck's cards show `backFace` face down.
    void Init(const IRuleBook& ruleBook, float scaleFactor, std::string backFace = Deck::kDefaultBack);
    void SetupHands(const std::vector<VkPlayer>& seats);
    engine::Sequence StartDeal();
    void ShowHands();
    engine::Sequence PlayCard(int seat, int card, engine::Vec3 start);
    engine::Sequence ClearoutBook(int winner);
    Hand& GetHandForPlayer(int seat) const;
    void CancelDealCards();
    void CleadHands();
    void ResetBook();

    Deck* WorkingDeck() const { return workingDeck.Get(); }
    const std::vector<engine::Ref<Card>>& OnTable() const { return board; }
    bool Dealing() const { return dealCards.has_value(); }
    int StandInCount() const { return playerDealCards ? static_cast<int>(playerDealCards->size()) : 0; }

    float dealCardDelay = 0.05f;
    float dealMoveTime = 0.5f;
    float clearBookDistance = 2;
    float cardPlaySpeed = 0.3f;
    static constexpr float kClearBookSeconds = 0.5f;

protected:
    void Awake() override;

private:
    engine::Vec3 GetTargetPoints(int playerIdx) const;
    engine::Sequence DealCards();
    engine::Sequence MoveCard(DealDetails obj, float moveTime, float delay);
    engine::Sequence PlayCardAnimate(engine::Ref<Card> card, engine::Vec3 posFrom, engine::Vec3 posTo,
                                     engine::Quat rotFrom, engine::Quat rotTo, float moveTime);
    void DestroyCards(std::optional<std::vector<DealDetails>>& cards);

    Layout layout;
    std::array<Player, 4> players{};
    engine::Ref<Deck> workingDeck;
    // The dealt cards in flight and seat 0's landed stand-ins; none outside a deal.
    std::optional<std::vector<DealDetails>> dealCards;
    std::optional<std::vector<DealDetails>> playerDealCards;
    std::vector<engine::Ref<Card>> board;
};

}  // namespace spades
