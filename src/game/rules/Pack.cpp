/*
 * Builds lists of integer card codes: suit bits plus a rank for plain cards, and codes of their
 * own for the two jokers and two wild deuces. The dealt pack is the 48 codes from three to ace
 * followed by those four. Face lookups run the other way, from a pictured card to the codes it may
 * carry, and nothing here keeps state.
 */
#include "game/rules/Pack.h"

#include "game/rules/CardConstants.h"

namespace spades {

namespace {

// The suit order fixes each card's position in the dealt pack, so swapping two suits would give
// other hands for the same seed.
constexpr int kSuitBitsInOrder[] = {CardConstants::SUIT_HEARTS, CardConstants::SUIT_CLUBS,
                                    CardConstants::SUIT_DIAMONDS, CardConstants::SUIT_SPADES};

std::vector<int> RanksOfEverySuit(int lowest) {
    std::vector<int> codes;
    for (int suit : kSuitBitsInOrder) {
        for (int rank = lowest; rank <= CardConstants::CARD_ACEHIGH; ++rank) {
            codes.push_back(suit + rank);
        }
    }
    return codes;
}

}  // namespace

std::vector<int> Pack::NoTwosDeck() {
    return RanksOfEverySuit(CardConstants::CARD_3);
}

std::vector<int> Pack::GetJokersAndDuces() {
    return {CardConstants::WILD_DUCELOW, CardConstants::WILD_DUCEHIGH, CardConstants::HIGH_JOKER,
            CardConstants::LOW_JOKER};
}

std::vector<int> Pack::NormalDeck() {
    return RanksOfEverySuit(CardConstants::CARD_2);
}

std::vector<int> Pack::DealtPack() {
    std::vector<int> pack = NoTwosDeck();
    for (int card : GetJokersAndDuces()) {
        pack.push_back(card);
    }
    return pack;
}

int Pack::SuitBits(FaceSuit suit) {
    switch (suit) {
        case FaceSuit::spades:
            return CardConstants::SUIT_SPADES;
        case FaceSuit::clubs:
            return CardConstants::SUIT_CLUBS;
        case FaceSuit::diamonds:
            return CardConstants::SUIT_DIAMONDS;
        // Hearts give zero just as the jokers' colours do, so a zero result does not tell them
        // apart.
        case FaceSuit::hearts:
        case FaceSuit::black:
        case FaceSuit::red:
            return 0;
    }
    return 0;
}

std::vector<int> Pack::CodesOfFace(FaceSuit suit, FaceValue value, bool diamondDueceHigh) {
    const int bits = SuitBits(suit);
    switch (value) {
        case FaceValue::ace:
            return {bits + CardConstants::CARD_ACELOW, bits + CardConstants::CARD_ACEHIGH};
        case FaceValue::two: {
            std::vector<int> codes{bits + CardConstants::CARD_2};
            const int high = CardConstants::WILD_DUCEHIGH;
            const int low = CardConstants::WILD_DUCELOW;
            // With diamondDueceHigh set, the two of diamonds also answers to 77 and the two of
            // spades to 76; unset, they swap.
            if (suit == FaceSuit::diamonds) {
                codes.push_back(diamondDueceHigh ? high : low);
            } else if (suit == FaceSuit::spades) {
                codes.push_back(diamondDueceHigh ? low : high);
            }
            return codes;
        }
        case FaceValue::joker:
            return {suit == FaceSuit::black ? CardConstants::HIGH_JOKER : CardConstants::LOW_JOKER};
        // The enum value serves as the rank, three being 2 and king 12, so reordering FaceValue
        // would change the codes.
        default:
            return {bits + static_cast<int>(value)};
    }
}

}  // namespace spades
