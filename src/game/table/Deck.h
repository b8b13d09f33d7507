#pragma once
// The card objects of one game: one per card face, made when the board sets the table up, and the map
// from every card code of the dealt pack to the object that shows it.

#include <array>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "game/table/Card.h"

namespace spades {

class Deck : public engine::Object {
public:
    static constexpr auto kDefaultBack = "Images/Cards/Backs/Back00";
    static constexpr int kCodes = 256;

    // The 52 suited faces and the two jokers of the game's art, the black joker being the high one.
    static std::vector<CardInfo> StandardFaces();

    explicit Deck(std::string backFace = kDefaultBack, std::vector<CardInfo> faces = StandardFaces());

    // Makes one inactive card object per face and maps every code to it; the two wild deuces follow
    // the rule book's deuce order.
    void Init(bool diamondDueceHigh, float scaleFactor);
    void ReInit(bool diamondDueceHigh);
    void Cleanup();

    engine::Ref<Card> GetCard(int code) const;
    std::string GetCardSprite(int code) const;
    // A face-down card for the deal's flights, in no slot of the map.
    engine::Ref<Card> GetAnyCard(engine::Vec3 position, engine::Quat rotation);
    int GetCardPrefabCount() const { return static_cast<int>(instantiatedCards.size()); }
    engine::Ref<Card> GetCardPrefab(int index) const;

    const std::string& CardBackFace() const { return backFace; }

private:
    std::string backFace;
    std::vector<CardInfo> cards;
    std::array<engine::Ref<Card>, kCodes> cardMap;
    std::vector<engine::Ref<Card>> instantiatedCards;
    float scaleFactor = 1;
};

}  // namespace spades
