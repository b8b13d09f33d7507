#include "game/table/PlayerAdjustBid.h"

#include <fmt/format.h>

#include "engine/Scene.h"
#include "engine/ScreenRegistry.h"
#include "engine/Templates.h"
#include "ui/AudioController.h"
#include "ui/ScreenManager.h"
#include "ui/Wording.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<PlayerAdjustBid>();

// The partnership's bid in bold, with its possibles on a smaller line when it has any.
constexpr Wording kUs{"PlayerAdjustBid", "Us", "Us"};
constexpr Wording kThem{"PlayerAdjustBid", "Them", "Them"};
constexpr Wording kPossibles{"PlayerWidget", "Possibles", "Poss: {}"};

std::string BidLine(const Wording& side, const Bid& bid) {
    std::string line = fmt::format("<b>{}: {}</b>", side.Text(), bid.bid);
    if (bid.possibles > 0) {
        line += fmt::format("<br><small>{}</small>", kPossibles.Format(bid.possibles));
    }
    return line;
}

}  // namespace

engine::Ref<PlayerAdjustBid> PlayerAdjustBid::ShowUI(const engine::Group& messageContainer) {
    auto made = engine::Templates::InstantiateIn<PlayerAdjustBid>(kTemplate, messageContainer);
    SetInstance(made);
    return made;
}

void PlayerAdjustBid::Awake() {
    canvasGroup = Find<engine::Group>("PlayerAdjustBid");
    slider = Find<engine::Slider>("slider");
    booksText = Find<engine::Text>("booksText");
    usBidText = Find<engine::Text>("usBidText");
    themBidText = Find<engine::Text>("themBidText");
    slider.OnChanged([this](float) { OnSliderValueChanged(); });
    StartSequence(ScreenManager::FadeScreen(canvasGroup, 0, 1));
}

PlayerAdjustBid& PlayerAdjustBid::Init(const Bid& teamBid, const Bid& opponentBid, int minBid, int maxBid,
                                       std::function<void(int)> callback) {
    onBidSelect = std::move(callback);
    slider.SetRange(static_cast<float>(minBid), static_cast<float>(maxBid));
    slider.SetValue(static_cast<float>(teamBid.bid));
    // Kept as bid even below the slider's least value, until the player moves it.
    bidValueSelected = teamBid.bid;
    booksText.SetText(std::to_string(teamBid.bid));
    themBidText.SetMarkup(BidLine(kThem, opponentBid));
    usBidText.SetMarkup(BidLine(kUs, teamBid));
    return *this;
}

void PlayerAdjustBid::OnSliderValueChanged() {
    AudioController::PlaySFX(AudioController::SFXid::cardSelect);
    bidValueSelected = static_cast<int>(slider.Value());
    booksText.SetText(std::to_string(bidValueSelected));
}

void PlayerAdjustBid::BidButtonPressed() {
    if (auto answer = std::exchange(onBidSelect, {})) {
        answer(bidValueSelected);
    }
}

void PlayerAdjustBid::OnButtonPressed(const std::string& name) {
    if (name == "Bid") {
        BidButtonPressed();
    }
}

void PlayerAdjustBid::CloseScreen() {
    StartSequence(Hiding());
}

engine::Sequence PlayerAdjustBid::HideScreen() {
    // The fade is the dialog's own, so a turn waiting here is let go when the dialog goes.
    const engine::SequenceHandle hiding = StartSequence(Hiding());
    co_await hiding;
}

engine::Sequence PlayerAdjustBid::Hiding() {
    co_await ScreenManager::FadeScreen(canvasGroup, 1, 0);
    engine::Scene::Destroy(*this);
}

}  // namespace spades
