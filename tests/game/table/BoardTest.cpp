#include <vector>

#include <gtest/gtest.h>

#include "TableWorld.h"
#include "engine/Sprite.h"

namespace spades::tabletest {
namespace {

// Each seat holds one whole suit from ace to three and one wild card, 52 different codes in all,
// so a test knows from a code which seat holds it.
const std::vector<std::vector<int>> kHands = {
    {61, 60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 79},
    {13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 78},
    {29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 77},
    {45, 44, 43, 42, 41, 40, 39, 38, 37, 36, 35, 34, 76},
};

using BoardTest = TableWorld;

TEST_F(BoardTest, TheDealLandsSeatZerosCardsOnTimeAndEndsAfterTheLastCard) {
    Deal(kHands);
    const int objects = engine::Scene::ObjectCount();
    const auto deal = board->StartSequence(board->StartDeal());
    struct Moment {
        double seconds;
        int standIns;  // seat 0's cards landed so far
        bool dealing;
    };
    // Seat 0's k-th card lands at 0.2 k + 0.5 seconds; the last of the 52 at 3.05 seconds.
    const Moment moments[] = {{0.45, 0, true},  {0.55, 1, true}, {2.85, 12, true},
                              {2.95, 13, true}, {3.0, 13, true}, {3.15, 13, false}};
    double now = 0;
    for (const Moment& each : moments) {
        Frames(static_cast<int>((each.seconds - now) / kFrame + 0.5));
        now = each.seconds;
        EXPECT_EQ(board->StandInCount(), each.standIns) << "at " << each.seconds << " s";
        EXPECT_EQ(deal.IsRunning(), each.dealing) << "at " << each.seconds << " s";
    }
    board->ShowHands();
    EXPECT_EQ(board->StandInCount(), 0) << "the hands replace the stand-ins";
    // One more frame runs before objects are counted, so that removals have taken effect.
    Frames(1);
    EXPECT_EQ(engine::Scene::ObjectCount(), objects) << "every flying card is gone";
}

TEST_F(BoardTest, CancellingADealStopsItAndTakesAwayEveryFlyingCard) {
    Deal(kHands);
    const int objects = engine::Scene::ObjectCount();
    const auto deal = board->StartSequence(board->StartDeal());
    Frames(60);
    // Cancelling must stop the sequence as well as clear the cards; a sequence left running could
    // go on adding new ones.
    board->CancelDealCards();
    Frames(1);
    EXPECT_FALSE(deal.IsRunning());
    EXPECT_EQ(board->StandInCount(), 0);
    EXPECT_EQ(engine::Scene::ObjectCount(), objects);
}

TEST_F(BoardTest, PlayedCardsStackOnTheirSeatsSpotsAndSweepToTheWinner) {
    Deal(kHands);
    board->ShowHands();
    const engine::Vec3 d = layout.deckStartPosition;
    struct Play {
        int seat, card;
        engine::Vec3 spot;
    };
    const float along = Board::kSpotAlong;
    const float across = Board::kSpotAcross;
    // Seats 1, 2, 3 and 0 play to the right, top, left and bottom of the centre. Depth follows the
    // order of play and not the seat, falling by 0.1 a card, so no two cards share a plane.
    const Play plays[] = {{1, 13, {d.x + across, d.y, d.z - 0.1f}},
                          {2, 29, {d.x, d.y + along, d.z - 0.2f}},
                          {3, 45, {d.x - across, d.y, d.z - 0.3f}},
                          {0, 61, {d.x, d.y - along, d.z - 0.4f}}};
    for (const Play& each : plays) {
        // Read before the play starts, because the card leaves this place with the first frame.
        const engine::Vec3 held = board->WorkingDeck()->GetCard(each.card)->Position();
        board->StartSequence(board->PlayCard(each.seat, each.card, {}));
        Frames(1);
        const auto card = board->WorkingDeck()->GetCard(each.card);
        EXPECT_TRUE(card->ActiveSelf()) << "seat " << each.seat;
        EXPECT_LT((card->Position() - held).Length(), (each.spot - held).Length()) << "leaves from the hand";
        Frames(20);
        EXPECT_NEAR((card->Position() - each.spot).Length(), 0, 1e-4f) << "seat " << each.seat;
        EXPECT_EQ(board->GetHandForPlayer(each.seat).Cards().size(), 12u);
    }
    ASSERT_EQ(board->OnTable().size(), 4u);
    // Seat 3's card lies on the left and the winner sits on the right, so it has the longest way
    // to go and shows the direction clearly.
    const float before = board->WorkingDeck()->GetCard(45)->Position().x;
    board->StartSequence(board->ClearoutBook(1));
    Frames(10);
    EXPECT_GT(board->WorkingDeck()->GetCard(45)->Position().x, before + 2)
        << "towards the winner at the right";
    Frames(30);
    EXPECT_TRUE(board->OnTable().empty());
    EXPECT_FALSE(board->WorkingDeck()->GetCard(45)->ActiveSelf()) << "kept for the next hand";
}

TEST_F(BoardTest, TheLocalPlayersCardFliesFromWhereItWasLiftedAndAnUnheldCardStays) {
    Deal(kHands);
    board->ShowHands();
    const engine::Vec3 lifted{0.5f, -2, -1};
    board->StartSequence(board->PlayCard(0, 60, lifted));
    Frames(1);
    const engine::Vec3 spot{layout.deckStartPosition.x, layout.deckStartPosition.y - Board::kSpotAlong, 0};
    const engine::Vec3 at = board->WorkingDeck()->GetCard(60)->Position();
    // Depth is left out, as only the flat distance matters: after one frame the card must still be
    // within a quarter of the way from where it was lifted.
    EXPECT_LT(engine::Vec2(at.x - lifted.x, at.y - lifted.y).Length(),
              engine::Vec2(spot.x - lifted.x, spot.y - lifted.y).Length() / 4);
    // Code 61 is in seat 0's hand, so this play must leave both the table and seat 1's hand as
    // they were.
    board->StartSequence(board->PlayCard(1, 61, {}));
    Frames(30);
    EXPECT_EQ(board->OnTable().size(), 1u) << "seat 1 never held the ace of spades";
    EXPECT_EQ(board->GetHandForPlayer(1).Cards().size(), 13u);
}

TEST_F(BoardTest, CleaningUpLeavesEveryCardReadyForTheNextDeal) {
    Deal(kHands);
    board->ShowHands();
    board->StartSequence(board->PlayCard(2, 29, {}));
    Frames(30);
    // Card 29 is on the table and no longer in a hand at this point, so the hands and the book
    // both have to be cleared before it can be dealt again.
    board->CancelDealCards();
    board->CleadHands();
    board->ResetBook();
    EXPECT_TRUE(board->OnTable().empty());
    Deal(kHands);
    board->ShowHands();
    for (const auto& card : Player().Cards()) {
        ASSERT_TRUE(card.cardObject) << "code " << int(card.gameValue);
        EXPECT_TRUE(card.cardObject->ActiveInHierarchy());
    }
    EXPECT_EQ(board->GetHandForPlayer(2).Cards().size(), 13u)
        << "the card played before the clean-up is dealt again";
}

}  // namespace
}  // namespace spades::tabletest
