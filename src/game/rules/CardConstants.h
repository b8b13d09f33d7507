#pragma once
// The one-byte card code: named values, the suit groups that the rules and the hand sort read from it,
// and the suit orders of the hand-order setting.

namespace spades {

struct CardConstants {
    static constexpr int NUM_PLAYERS = 4;
    static constexpr int NUM_SUITS = 4;
    static constexpr int MAX_CARDS = 13;
    static constexpr int MIN_CNT = 0;
    static constexpr int MAX_CNT = 1;
    static constexpr int MIN_MAX = 2;
    static constexpr int NOT_A_CARD = 255;

    static constexpr int SUIT_HEARTS = 0;
    static constexpr int SUIT_CLUBS = 16;
    static constexpr int SUIT_DIAMONDS = 32;
    static constexpr int SUIT_SPADES = 48;

    static constexpr int CARD_ACELOW = 0;
    static constexpr int CARD_2 = 1;
    static constexpr int CARD_3 = 2;
    static constexpr int CARD_4 = 3;
    static constexpr int CARD_5 = 4;
    static constexpr int CARD_6 = 5;
    static constexpr int CARD_7 = 6;
    static constexpr int CARD_8 = 7;
    static constexpr int CARD_9 = 8;
    static constexpr int CARD_10 = 9;
    static constexpr int CARD_JACK = 10;
    static constexpr int CARD_QUEEN = 11;
    static constexpr int CARD_KING = 12;
    static constexpr int CARD_ACEHIGH = 13;

    static constexpr int WILD_DUCELOW = 76;
    static constexpr int WILD_DUCEHIGH = 77;
    static constexpr int LOW_JOKER = 78;
    static constexpr int HIGH_JOKER = 79;

    // Position value 0 to 3 of a suit index (0 hearts, 1 clubs, 2 diamonds, 3 spades) under a
    // hand-order setting; the suit with the larger value is sorted first.
    static int GetSuitForOrder(int order, int suit);
};

// Every code from the three of spades up (spades, both deuces, both jokers) is a trump.
constexpr bool IsTrump(int card) {
    return card >= CardConstants::SUIT_SPADES;
}

// The deuces and jokers, which carry no suit bits of their own.
constexpr bool IsWildCard(int card) {
    return card >= CardConstants::WILD_DUCELOW && card <= CardConstants::HIGH_JOKER;
}

// The suit that following and winning go by: the high nibble, with every trump in the spade suit.
constexpr int RuleSuit(int card) {
    return IsTrump(card) ? CardConstants::SUIT_SPADES : (card & 0xF0);
}

// Suit group 0 hearts, 1 clubs, 2 diamonds, 3 the trump group: the group a hand is sorted and counted by.
constexpr int SuitGroup(int card) {
    return card >= 64 ? 3 : card / 16;
}

constexpr int Rank(int card) {
    return card % 16;
}

}  // namespace spades
