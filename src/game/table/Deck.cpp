/*
 * Builds one card object per face and maps every code of that face to it, so several codes can
 * lead to the same object. Init fills both the map and instantiatedCards, which follows the order
 * of cards; lookups by code use the first and lookups by index the second. Cards from GetAnyCard
 * enter neither, so whoever asks for one must destroy it.
 */
#include "game/table/Deck.h"

#include <fmt/format.h>

#include "engine/Scene.h"

namespace spades {
namespace {

struct SuitArt {
    FaceSuit suit;
    const char* letter;
};
constexpr SuitArt kSuitArt[] = {
    {FaceSuit::hearts, "H"}, {FaceSuit::clubs, "C"}, {FaceSuit::diamonds, "D"}, {FaceSuit::spades, "S"}};

struct ValueArt {
    FaceValue value;
    const char* name;
};
constexpr ValueArt kValueArt[] = {
    {FaceValue::ace, "A"},  {FaceValue::two, "2"},  {FaceValue::three, "3"}, {FaceValue::four, "4"},
    {FaceValue::five, "5"}, {FaceValue::six, "6"},  {FaceValue::seven, "7"}, {FaceValue::eight, "8"},
    {FaceValue::nine, "9"}, {FaceValue::ten, "10"}, {FaceValue::jack, "J"},  {FaceValue::queen, "Q"},
    {FaceValue::king, "K"},
};

constexpr auto kFaceFolder = "Images/Cards/Faces/";

}  // namespace

// Four suits of thirteen values and two jokers give 54 faces. A picture's path is folder, letter
// and value, as in Images/Cards/Faces/H10 for the ten of hearts.
std::vector<CardInfo> Deck::StandardFaces() {
    std::vector<CardInfo> faces;
    for (const SuitArt& suit : kSuitArt) {
        for (const ValueArt& value : kValueArt) {
            faces.push_back(
                {suit.suit, value.value, fmt::format("{}{}{}", kFaceFolder, suit.letter, value.name)});
        }
    }
    faces.push_back({FaceSuit::black, FaceValue::joker, fmt::format("{}JokerHigh", kFaceFolder)});
    faces.push_back({FaceSuit::red, FaceValue::joker, fmt::format("{}JokerLow", kFaceFolder)});
    return faces;
}

Deck::Deck(std::string backFace, std::vector<CardInfo> faces)
    : Object("Deck"), backFace(std::move(backFace)), cards(std::move(faces)) {}

void Deck::Init(bool diamondDueceHigh, float scale) {
    scaleFactor = scale;
    cardMap = {};
    for (const CardInfo& info : cards) {
        // Every face needs at least one code here, as the name below is taken from the last.
        const std::vector<int> codes = Pack::CodesOfFace(info.cardSuit, info.cardFaceValue, diamondDueceHigh);
        // The last code of a face is the one it is dealt as, which is how the driver names a card.
        auto card = engine::Scene::Create<Card>(this, fmt::format("card:{}", codes.back()));
        card->SetCardInfo(info, backFace);
        card->SetLocalScale({scaleFactor, scaleFactor, scaleFactor});
        card->SetActive(false);
        // Init only appends to this list, which is why ReInit destroys the old cards and clears it
        // before calling Init again.
        instantiatedCards.push_back(card);
        for (int code : codes) {
            cardMap[static_cast<unsigned char>(code)] = card;
        }
    }
}

void Deck::ReInit(bool diamondDueceHigh) {
    for (const auto& card : instantiatedCards) {
        if (card) {
            engine::Scene::Destroy(*card);
        }
    }
    instantiatedCards.clear();
    Init(diamondDueceHigh, scaleFactor);
}

void Deck::Cleanup() {
    for (auto& slot : cardMap) {
        if (slot) {
            engine::Scene::Destroy(*slot);
        }
        slot = {};
    }
}

engine::Ref<Card> Deck::GetCard(int code) const {
    // The cast keeps any code within the 256 slots: 300 reads slot 44 and -1 reads slot 255. An
    // unmapped slot gives an empty reference, which GetCardSprite turns into an empty string.
    return cardMap[static_cast<unsigned char>(code)];
}

std::string Deck::GetCardSprite(int code) const {
    const auto card = GetCard(code);
    return card ? card->GetFaceSprite() : std::string();
}

engine::Ref<Card> Deck::GetAnyCard(engine::Vec3 position, engine::Quat rotation) {
    // Made under the deck, so that the table's view draws it, but kept out of the map.
    auto card = engine::Scene::Create<Card>(this);
    // With no face given, the card has only its back to show.
    card->SetCardInfo(std::nullopt, backFace);
    card->SetLocalScale({scaleFactor, scaleFactor, scaleFactor});
    card->SetPosition(position);
    card->SetRotation(rotation);
    return card;
}

engine::Ref<Card> Deck::GetCardPrefab(int index) const {
    // An index outside either list gives an empty reference, so callers must test the result.
    if (index < 0 || index >= static_cast<int>(instantiatedCards.size()) ||
        index >= static_cast<int>(cards.size())) {
        return {};
    }
    return instantiatedCards[static_cast<std::size_t>(index)];
}

}  // namespace spades
