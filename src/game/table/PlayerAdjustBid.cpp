#include "game/table/PlayerAdjustBid.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/ScreenRegistry.h"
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

void PlayerAdjustBid::Awake() {
    BookBidDialog::Awake();
    usBidText = Find<engine::Text>("usBidText");
    themBidText = Find<engine::Text>("themBidText");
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

void PlayerAdjustBid::BidButtonPressed() {
    if (auto answer = std::exchange(onBidSelect, {})) {
        answer(bidValueSelected);
    }
}

}  // namespace spades
