#pragma once
// After every seat has bid in a single-player game, the local player may change the partnership's total.

#include <functional>

#include "engine/Handles.h"
#include "game/rules/Bid.h"
#include "game/table/BookBidDialog.h"

namespace spades {

class PlayerAdjustBid : public BookBidDialog<PlayerAdjustBid> {
public:
    static constexpr auto kTemplate = "Prefabs/Game/PlayerAdjustBid";
    static constexpr auto kGroup = "PlayerAdjustBid";

    PlayerAdjustBid& Init(const Bid& teamBid, const Bid& opponentBid, int minBid, int maxBid,
                          std::function<void(int)> callback);
    void BidButtonPressed() override;

protected:
    void Awake() override;

private:
    engine::Text usBidText;
    engine::Text themBidText;
    std::function<void(int)> onBidSelect;
};

}  // namespace spades
