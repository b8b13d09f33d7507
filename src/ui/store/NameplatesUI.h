#pragma once
// The nameplates: the shop of nameplates, or the chooser of the plate behind the player's name.

#include "ui/store/CosmeticsScreen.h"

namespace spades {

class NameplatesUI : public CosmeticsScreen<NameplatesUI> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Store/Nameplates";
    static constexpr auto kSelectionTemplate = kTemplate;
    static const CosmeticKind& Kind();
};

}  // namespace spades
