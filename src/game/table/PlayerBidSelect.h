#pragma once
// The local player's bid: books and possibles on two sliders, bounded by what the partner has bid.

#include <functional>

#include "engine/Handles.h"
#include "game/table/BookBidDialog.h"

namespace spades {

class PlayerBidSelect : public BookBidDialog<PlayerBidSelect> {
public:
    static constexpr auto kTemplate = "Prefabs/Game/BidScreen";
    static constexpr auto kGroup = "BidScreen";

    PlayerBidSelect& SetData(int partnerBid, int partnerPoss, int minBid, int maxBid,
                             std::function<void(int)> callback);
    void OnPossiblesValueChanged();
    void BidButtonPressed() override;
    int GetPossibles() const { return possibles; }

    int possibles = 0;

protected:
    void Awake() override;

private:
    engine::Slider possiblesSlider;
    engine::Text partnerBidText;
    engine::Text possiblesText;
    std::function<void(int)> onBidSelected;
};

}  // namespace spades
