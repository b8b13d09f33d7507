#pragma once
// The local player's bid: books and possibles on two sliders, bounded by what the partner has bid.

#include <functional>
#include <string>

#include "engine/Handles.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "ui/BaseUI.h"

namespace spades {

class PlayerBidSelect : public BaseUI<PlayerBidSelect> {
public:
    static constexpr auto kTemplate = "Prefabs/Game/BidScreen";

    // Made over the table, in the game screen's message container.
    static engine::Ref<PlayerBidSelect> ShowUI(const engine::Group& messageContainer);

    PlayerBidSelect& SetData(int partnerBid, int partnerPoss, int minBid, int maxBid,
                             std::function<void(int)> callback);
    void OnSliderValueChanged();
    void OnPossiblesValueChanged();
    void BidButtonPressed();
    int GetCurrentValue() const { return bidValueSelected; }
    int GetPossibles() const { return possibles; }
    void CloseScreen();
    engine::Sequence HideScreen();

    int bidValueSelected = 0;
    int possibles = 0;

protected:
    void Awake() override;
    void OnButtonPressed(const std::string& name) override;

private:
    engine::Sequence Hiding();

    engine::Group canvasGroup;
    engine::Slider slider;
    engine::Slider possiblesSlider;
    engine::Text booksText;
    engine::Text partnerBidText;
    engine::Text possiblesText;
    std::function<void(int)> onBidSelected;
};

}  // namespace spades
