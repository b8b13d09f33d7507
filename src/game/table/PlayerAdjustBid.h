#pragma once
// After every seat has bid in a single-player game, the local player may change the partnership's total.

#include <functional>
#include <string_view>

#include "engine/Handles.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "game/rules/Bid.h"

namespace spades {

class PlayerAdjustBid : public engine::Object {
public:
    static constexpr auto kTemplate = "Prefabs/Game/PlayerAdjustBid";

    static engine::Ref<PlayerAdjustBid> ShowUI(const engine::Group& container);
    static engine::Ref<PlayerAdjustBid> Instance() { return instance; }

    PlayerAdjustBid& Init(const Bid& teamBid, const Bid& opponentBid, int minBid, int maxBid,
                          std::function<void(int)> callback);
    void OnSliderValueChanged();
    void BidButtonPressed();
    int GetCurrentValue() const { return bidValueSelected; }
    void CloseScreen();
    engine::Sequence HideScreen();

    int bidValueSelected = 0;

    void OnButtonPressed(std::string_view name) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Sequence Hiding();
    static inline engine::Ref<PlayerAdjustBid> instance;
    engine::Group canvasGroup;
    engine::Slider slider;
    engine::Text booksText;
    engine::Text usBidText;
    engine::Text themBidText;
    std::function<void(int)> onBidSelect;
};

}  // namespace spades
