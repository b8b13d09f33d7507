#pragma once
// The offer to bid blind, before the cards are seen: six, seven, or no blind bid.

#include <functional>
#include <string>

#include "engine/Handles.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "ui/BaseUI.h"

namespace spades {

class PlayerBlindBidDialog : public BaseUI<PlayerBlindBidDialog> {
public:
    static constexpr auto kTemplate = "Prefabs/Game/PlayerBlindBidDialog";

    // Made over the table, in the game screen's message container.
    static engine::Ref<PlayerBlindBidDialog> ShowUI(const engine::Group& messageContainer);

    PlayerBlindBidDialog& SetCallback(std::function<void(int)> callback);
    // 0 declines; any other amount is the partnership's blind bid.
    void BidSelected(int bid);
    engine::Sequence HideScreen();
    bool IsPopupFinished() const { return finished; }

protected:
    void Awake() override;
    void OnButtonPressed(const std::string& name) override;

private:
    engine::Group canvasGroup;
    std::function<void(int)> onBidSelected;
    bool finished = false;
};

}  // namespace spades
