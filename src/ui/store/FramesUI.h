#pragma once
// The avatar frames: the shop of frames, or the chooser of the one round the player's avatar.

#include "ui/store/CosmeticsScreen.h"

namespace spades {

class FramesUI : public CosmeticsScreen<FramesUI> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Store/Frames";
    static constexpr auto kSelectionTemplate = kTemplate;
    static const CosmeticKind& Kind();
};

}  // namespace spades
