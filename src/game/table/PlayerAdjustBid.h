#pragma once
// After every seat has bid in a single-player game, the local player may change the partnership's total.

#include <functional>
#include <string>

#include "engine/Handles.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "game/rules/Bid.h"
#include "ui/BaseUI.h"

namespace spades {

class PlayerAdjustBid : public BaseUI<PlayerAdjustBid> {
public:
    static constexpr auto kTemplate = "Prefabs/Game/PlayerAdjustBid";

    // Made over the table, in the game screen's message container.
    static engine::Ref<PlayerAdjustBid> ShowUI(const engine::Group& messageContainer);

    PlayerAdjustBid& Init(const Bid& teamBid, const Bid& opponentBid, int minBid, int maxBid,
                          std::function<void(int)> callback);
    void OnSliderValueChanged();
    void BidButtonPressed();
    int GetCurrentValue() const { return bidValueSelected; }
    void CloseScreen();
    engine::Sequence HideScreen();

    int bidValueSelected = 0;

protected:
    void Awake() override;
    void OnButtonPressed(const std::string& name) override;

private:
    engine::Sequence Hiding();

    engine::Group canvasGroup;
    engine::Slider slider;
    engine::Text booksText;
    engine::Text usBidText;
    engine::Text themBidText;
    std::function<void(int)> onBidSelect;
};

}  // namespace spades
