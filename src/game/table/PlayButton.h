#pragma once
// The play button over the local player's hand: its press confirms the selected card.

#include <string_view>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "game/table/Hand.h"

namespace spades {

class PlayButton : public engine::Object {
public:
    static constexpr auto kTemplate = "Prefabs/Game/PlayButton";

    explicit PlayButton(engine::Ref<Hand> hand) : hand(std::move(hand)) {}

    void OnButtonPressed(std::string_view name) override {
        if (name == "playButton" && hand) {
            hand->PlayCardButtonPressed();
        }
    }

private:
    engine::Ref<Hand> hand;
};

}  // namespace spades
