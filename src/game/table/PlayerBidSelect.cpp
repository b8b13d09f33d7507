/*
 * Lets the player choose books and possibles on two sliders and answers with the books. SetData
 * must be called before a bid can be answered: it stores the callback, narrows the book range by
 * the partner's bid and sets the starting value. The possibles are not part of the answer; they
 * stay in the field that GetPossibles reads.
 */
#include "game/table/PlayerBidSelect.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ScreenRegistry.h"
#include "ui/Wording.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<PlayerBidSelect>();

constexpr Wording kPartnerBid{"BidScreen", "PartnerBid", "Partner's Bid: {} - Poss: {}"};

}  // namespace

void PlayerBidSelect::Awake() {
    BookBidDialog::Awake();
    possiblesSlider = Find<engine::Slider>("possiblesSlider");
    partnerBidText = Find<engine::Text>("partnerBidText");
    possiblesText = Find<engine::Text>("possiblesText");
    possiblesSlider.OnChanged([this](float) { OnPossiblesValueChanged(); });
}

PlayerBidSelect& PlayerBidSelect::SetData(int partnerBid, int partnerPoss, int minBid, int maxBid,
                                          std::function<void(int)> callback) {
    onBidSelected = std::move(callback);
    // The limits apply to the partnership, so the partner's books are taken off. With limits 4 to
    // 13 and a partner bid of 3, the slider runs from 1 to 10; with a partner bid of 5, the lower
    // end stops at 0 instead of -1.
    const int lowest = std::clamp(minBid - partnerBid, 0, minBid);
    const int highest = std::clamp(maxBid - partnerBid, 0, maxBid);
    slider.SetRange(static_cast<float>(lowest), static_cast<float>(highest));
    slider.SetValue(static_cast<float>(lowest));
    // Set along with the slider so that pressing the button without moving it answers the lowest
    // bid.
    bidValueSelected = lowest;
    booksText.SetText(std::to_string(lowest));
    // A partner bid of 0 is shown as no bid, with dashes for the possibles as well.
    const bool partnerHasBid = partnerBid != 0;
    partnerBidText.SetText(kPartnerBid.Format(partnerHasBid ? std::to_string(partnerBid) : "--",
                                              partnerHasBid ? std::to_string(partnerPoss) : "--"));
    return *this;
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

}  // namespace spades
