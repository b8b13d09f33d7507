/*
 * Checks how a deck turns card codes into card objects and face pictures, under both settings of
 * the diamond deuce flag. The tests make their decks in the engine's scene through one helper and
 * then query them by code. The scene is shared state, so the fixture clears it after each test and
 * no card carries over into the next.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "game/rules/Pack.h"
#include "game/table/Deck.h"

namespace spades {
namespace {

struct DeckTest : testing::Test {
    void TearDown() override { engine::Scene::Clear(); }
    engine::Ref<Deck> Made(bool diamondDueceHigh) {
        auto deck = engine::Scene::Create<Deck>(nullptr);
        deck->Init(diamondDueceHigh, 1);
        return deck;
    }
};

TEST_F(DeckTest, EveryDealtCodeShowsItsOwnFaceUnderItsOwnName) {
    for (bool diamondHigh : {false, true}) {
        const auto deck = Made(diamondHigh);
        std::set<const Card*> objects;
        for (int code : Pack::DealtPack()) {
            const auto card = deck->GetCard(code);
            ASSERT_TRUE(card) << "code " << code << ", diamond deuce high " << diamondHigh;
            EXPECT_EQ(card->Name(), "card:" + std::to_string(code));
            EXPECT_FALSE(card->ActiveSelf()) << "made hidden";
            objects.insert(card.Get());
        }
        // The set holds addresses, so a card shared by two codes would count once and leave fewer
        // than 52. The deck itself holds 54 cards, two more than the distinct ones found here.
        EXPECT_EQ(objects.size(), 52u) << "no two dealt codes share a card";
        EXPECT_EQ(deck->GetCardPrefabCount(), 54);
    }
}

TEST_F(DeckTest, CodesMapToTheFacesTheRulesGiveThem) {
    struct Case {
        int code;
        bool diamondHigh;
        const char* face;  // empty: no card answers to the code
    };
    // An ace has two codes thirteen apart: 0 and 13 both give the ace of hearts, 48 and 61 the ace
    // of spades. Codes 76 and 77 trade the two deuces when the flag turns. The last four rows try
    // a gap inside the range and values beyond both of its ends.
    const Case cases[] = {
        {13, false, "Images/Cards/Faces/HA"},
        {0, false, "Images/Cards/Faces/HA"},
        {61, false, "Images/Cards/Faces/SA"},
        {48, false, "Images/Cards/Faces/SA"},
        {33, false, "Images/Cards/Faces/D2"},
        {76, false, "Images/Cards/Faces/D2"},
        {77, false, "Images/Cards/Faces/S2"},
        {76, true, "Images/Cards/Faces/S2"},
        {77, true, "Images/Cards/Faces/D2"},
        {79, false, "Images/Cards/Faces/JokerHigh"},
        {78, false, "Images/Cards/Faces/JokerLow"},
        {1, false, "Images/Cards/Faces/H2"},
        {14, false, ""},
        {80, false, ""},
        {255, false, ""},
        {-1, false, ""},
    };
    for (const Case& each : cases) {
        const auto deck = Made(each.diamondHigh);
        EXPECT_EQ(deck->GetCardSprite(each.code), each.face)
            << "code " << each.code << ", diamond deuce high " << each.diamondHigh;
        engine::Scene::Clear();
    }
}

TEST_F(DeckTest, AnAceAnswersToBothItsSlotsAndADealingCardIsInNoSlot) {
    const auto deck = Made(false);
    // The codes 16 and 29 are thirteen apart, and the addresses must match: one object, not two
    // with the same face.
    EXPECT_EQ(deck->GetCard(16).Get(), deck->GetCard(29).Get());
    const auto flying = deck->GetAnyCard({1, 2, 3}, engine::Quat::Identity());
    EXPECT_FALSE(flying->Info().has_value());
    EXPECT_EQ(flying->GetSprite()->Picture(), Deck::kDefaultBack);
    EXPECT_EQ(deck->GetCardPrefabCount(), 54) << "the flying card is not one of the deck's";
}

TEST_F(DeckTest, ReInitTurnsTheDeucesWithoutLeavingOldCards) {
    const auto deck = Made(false);
    // Taken before ReInit, because a reference that tests false afterwards is the proof that the
    // old card was destroyed.
    const auto oldDeuce = deck->GetCard(77);
    deck->ReInit(true);
    EXPECT_FALSE(oldDeuce) << "the first set of cards is gone";
    EXPECT_EQ(deck->GetCardPrefabCount(), 54);
    EXPECT_EQ(deck->GetCardSprite(77), "Images/Cards/Faces/D2");
}

}  // namespace
}  // namespace spades
