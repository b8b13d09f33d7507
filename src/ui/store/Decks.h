#pragma once
// The card decks: the shop of decks in Store mode, and in Selection mode the chooser of the back that
// the player's cards show at the table.

#include "ui/store/CosmeticsScreen.h"

namespace spades {

class Decks : public CosmeticsScreen<Decks> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Store/Decks";
    static constexpr auto kSelectionTemplate = "Prefabs/UI/Options/DecksSelection";
    static const CosmeticKind& Kind();
};

}  // namespace spades
