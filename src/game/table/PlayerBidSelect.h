#pragma once
// The local player's bid: books and possibles on two sliders, bounded by what the partner has bid.

#include <functional>
#include <string_view>

#include "engine/Handles.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace spades {

class PlayerBidSelect : public engine::Object {
public:
    static constexpr auto kTemplate = "Prefabs/Game/BidScreen";

    // Made over the table, in the game screen's message container; the newest is the Instance.
    static engine::Ref<PlayerBidSelect> ShowUI(const engine::Group& container);
    static engine::Ref<PlayerBidSelect> Instance() { return instance; }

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

    void OnButtonPressed(std::string_view name) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Sequence Hiding();
    static inline engine::Ref<PlayerBidSelect> instance;
    engine::Group canvasGroup;
    engine::Slider slider;
    engine::Slider possiblesSlider;
    engine::Text booksText;
    engine::Text partnerBidText;
    engine::Text possiblesText;
    std::function<void(int)> onBidSelected;
};

}  // namespace spades
