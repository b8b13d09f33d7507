#pragma once
// The card codes of the pack that every device deals from, and which code each card face stands for.

#include <vector>

namespace spades {

// The suit of a card face as the deck's pictures describe it; not the order of the suit bits.
enum class FaceSuit { spades = 0, hearts = 1, clubs = 2, diamonds = 3, black = 4, red = 5 };

enum class FaceValue {
    ace = 0,
    two,
    three,
    four,
    five,
    six,
    seven,
    eight,
    nine,
    ten,
    jack,
    queen,
    king,
    joker
};

class Pack {
public:
    // Hearts, clubs, diamonds, spades, each from the three to the ace: 48 codes.
    static std::vector<int> NoTwosDeck();
    // 76, 77, 79, 78: the high joker comes before the low joker.
    static std::vector<int> GetJokersAndDuces();
    // All 52 plain cards, twos included; the game deals no such pack.
    static std::vector<int> NormalDeck();
    // The 52 codes that a deal draws from by position. Every device of an online game draws from this
    // list with the shared generator, so its order is part of the protocol.
    static std::vector<int> DealtPack();

    // Suit bits of a face suit; the jokers have none.
    static int SuitBits(FaceSuit suit);
    // The codes a face answers to: an ace both low and high, the twos of diamonds and spades also as a
    // wild deuce whose rank follows the deuce rule, the black joker as the high joker.
    static std::vector<int> CodesOfFace(FaceSuit suit, FaceValue value, bool diamondDueceHigh);
};

}  // namespace spades
