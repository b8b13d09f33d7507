#include "game/table/PlayerBidSelect.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Scene.h"
#include "engine/ScreenRegistry.h"
#include "engine/Templates.h"
#include "ui/AudioController.h"
#include "ui/ScreenManager.h"
#include "ui/Wording.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<PlayerBidSelect>();

constexpr Wording kPartnerBid{"BidScreen", "PartnerBid", "Partner's Bid: {} - Poss: {}"};

}  // namespace

engine::Ref<PlayerBidSelect> PlayerBidSelect::ShowUI(const engine::Group& messageContainer) {
    auto made = engine::Templates::InstantiateIn<PlayerBidSelect>(kTemplate, messageContainer);
    SetInstance(made);
    return made;
}

void PlayerBidSelect::Awake() {
    canvasGroup = Find<engine::Group>("BidScreen");
    slider = Find<engine::Slider>("slider");
    possiblesSlider = Find<engine::Slider>("possiblesSlider");
    booksText = Find<engine::Text>("booksText");
    partnerBidText = Find<engine::Text>("partnerBidText");
    possiblesText = Find<engine::Text>("possiblesText");
    slider.OnChanged([this](float) { OnSliderValueChanged(); });
    possiblesSlider.OnChanged([this](float) { OnPossiblesValueChanged(); });
    StartSequence(ScreenManager::FadeScreen(canvasGroup, 0, 1));
}

PlayerBidSelect& PlayerBidSelect::SetData(int partnerBid, int partnerPoss, int minBid, int maxBid,
                                          std::function<void(int)> callback) {
    onBidSelected = std::move(callback);
    const int lowest = std::clamp(minBid - partnerBid, 0, minBid);
    const int highest = std::clamp(maxBid - partnerBid, 0, maxBid);
    slider.SetRange(static_cast<float>(lowest), static_cast<float>(highest));
    slider.SetValue(static_cast<float>(lowest));
    bidValueSelected = lowest;
    booksText.SetText(std::to_string(lowest));
    const bool partnerHasBid = partnerBid != 0;
    partnerBidText.SetText(kPartnerBid.Format(partnerHasBid ? std::to_string(partnerBid) : "--",
                                              partnerHasBid ? std::to_string(partnerPoss) : "--"));
    return *this;
}

void PlayerBidSelect::OnSliderValueChanged() {
    AudioController::PlaySFX(AudioController::SFXid::cardSelect);
    bidValueSelected = static_cast<int>(slider.Value());
    booksText.SetText(std::to_string(bidValueSelected));
}

void PlayerBidSelect::OnPossiblesValueChanged() {
    AudioController::PlaySFX(AudioController::SFXid::cardSelect);
    possibles = static_cast<int>(possiblesSlider.Value());
    possiblesText.SetText(std::to_string(possibles));
}

void PlayerBidSelect::BidButtonPressed() {
    // The answer stays set: a second press answers again, and the turn takes the first.
    if (onBidSelected) {
        onBidSelected(bidValueSelected);
    }
}

void PlayerBidSelect::OnButtonPressed(const std::string& name) {
    if (name == "Bid") {
        BidButtonPressed();
    }
}

void PlayerBidSelect::CloseScreen() {
    StartSequence(Hiding());
}

engine::Sequence PlayerBidSelect::HideScreen() {
    // The fade is the dialog's own, so a turn waiting here is let go when the dialog goes.
    const engine::SequenceHandle hiding = StartSequence(Hiding());
    co_await hiding;
}

engine::Sequence PlayerBidSelect::Hiding() {
    co_await ScreenManager::FadeScreen(canvasGroup, 1, 0);
    engine::Scene::Destroy(*this);
}

}  // namespace spades
