#pragma once
// The offer to bid blind, before the cards are seen: six, seven, or no blind bid.

#include <functional>
#include <string_view>

#include "engine/Handles.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace spades {

class PlayerBlindBidDialog : public engine::Object {
public:
    static constexpr auto kTemplate = "Prefabs/Game/PlayerBlindBidDialog";

    static engine::Ref<PlayerBlindBidDialog> ShowUI(const engine::Group& container);
    static engine::Ref<PlayerBlindBidDialog> Instance() { return instance; }

    PlayerBlindBidDialog& SetCallback(std::function<void(int)> callback);
    // 0 declines; any other amount is the partnership's blind bid.
    void BidSelected(int bid);
    engine::Sequence HideScreen();
    bool IsPopupFinished() const { return finished; }

    void OnButtonPressed(std::string_view name) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<PlayerBlindBidDialog> instance;
    engine::Group canvasGroup;
    std::function<void(int)> onBidSelected;
    bool finished = false;
};

}  // namespace spades
