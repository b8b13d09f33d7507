/*
 * Fills a list screen for any kind of cosmetic item, in store or chooser mode, with the
 * differences between kinds held in the CosmeticKind. RowCount has to come first, as it loads the
 * items that MakeRow indexes. MakeRow builds a row, wires its callbacks and has Fill set its state
 * from the saved record. A press then either changes the player's choice or goes to CoinPurchase,
 * and both paths end in the record.
 */
#include "ui/store/CosmeticsList.h"

#include <algorithm>

#include "services/AnalyticsController.h"
#include "ui/store/CoinPurchase.h"
#include "ui/store/SavedRecord.h"
#include "ui/store/VipRoom.h"

namespace spades {
namespace {

constexpr auto kPurchasedEvent = "_Purchased";
constexpr auto kSelectedEvent = "_Selected";

// Returns a reference to one lasting empty list, so that Fill can bind either this or the player's
// own list without a copy.
const std::vector<std::int32_t>& NoneOwned() {
    static const std::vector<std::int32_t> none;
    return none;
}

}  // namespace

std::size_t CosmeticsList::RowCount() {
    if (kind == nullptr) {
        return 0;
    }
    items = kind->items();
    // The kind's limit is a maximum: with 5 items and a limit of 11 there are 5 rows.
    return std::min(items.size(), mode == DisplayMode::Store ? kind->storeRows : kind->selectionRows);
}

engine::Group CosmeticsList::MakeRow(const engine::ScrollView& list, std::size_t index) {
    // An index past the items, like a template that fails to build, yields an empty Group.
    if (index >= items.size()) {
        return {};
    }
    const auto row =
        engine::Templates::InstantiateIn<CosmeticElementUI>(CosmeticElementUI::kTemplate, list.Content());
    if (!row) {
        return {};
    }
    row->onSelect = [this](CosmeticElementUI& pressed) { OnItemSelected(pressed); };
    row->onPurchase = [this](CosmeticElementUI& pressed) { PurchaseItem(pressed); };
    row->onVip = [](CosmeticElementUI&) { VipRoom::ShowUI(); };
    rows.push_back(row);
    Fill(*row, items[index]);
    return row->Root();
}

void CosmeticsList::Fill(CosmeticElementUI& row, const CosmeticItem& item) {
    const PlayerInfo* player = SavedRecord();
    const auto& ownedIds = player != nullptr ? player->*(kind->owned) : NoneOwned();
    const bool owned = IsOwned(item, ownedIds);
    const bool isChoice = player != nullptr && item.Id == player->*(kind->choice);
    row.Init(item, mode, owned, kind->picture(item.Id));
    row.SetActive(true);
    // Remembers the row of the current choice, so that OnItemSelected can unmark it later.
    if (isChoice) {
        chosen = engine::Ref<CosmeticElementUI>(row);
    }
    if (mode == DisplayMode::Selection) {
        row.SetSelectionStatus(isChoice);
        // A coin item not yet bought isn't the player's to choose.
        row.SetActive(IsAvailable(item, ownedIds));
    } else {
        row.SetActive(item.Bundle.empty());
    }
}

void CosmeticsList::OnItemSelected(CosmeticElementUI& row) {
    // The old row is unmarked before the new one is marked; the other way round, pressing the row
    // already chosen would leave it unmarked. chosen is empty when no row built so far matched the
    // saved choice.
    if (chosen) {
        chosen->SetSelectionStatus(false);
    }
    chosen = engine::Ref<CosmeticElementUI>(row);
    row.SetSelectionStatus(true);
    if (PlayerInfo* player = SavedRecord()) {
        player->*(kind->choice) = row.Item().Id;
    }
    SaveLocally();
    UploadRecord();
    AnalyticsController::LogEvent(row.Item().AnalyticsEvent + kSelectedEvent);
}

void CosmeticsList::PurchaseItem(CosmeticElementUI& row) {
    const engine::Ref<CosmeticElementUI> pressed(row);
    // The kind's pointer is copied so that the callbacks don't capture this and can still run if
    // the list has gone.
    const CosmeticKind* bought = kind;
    CoinPurchase::Ask({
        .price = row.Item().Cost,
        .grant =
            [pressed, bought] {
                PlayerInfo* player = SavedRecord();
                if (!pressed || player == nullptr) {
                    return false;
                }
                auto& owned = player->*(bought->owned);
                // An item already in the list refuses the grant, so CoinPurchase takes no coins
                // and the id isn't added twice.
                if (std::ranges::find(owned, pressed->Item().Id) != owned.end()) {
                    return false;
                }
                owned.push_back(pressed->Item().Id);
                return true;
            },
        .done =
            [pressed] {
                if (!pressed) {
                    return;
                }
                pressed->SetPurchased();
                // The upload waits until the coins are taken, so the server's copy follows the
                // finished purchase.
                UploadRecord();
                AnalyticsController::LogEvent(pressed->Item().AnalyticsEvent + kPurchasedEvent);
            },
    });
}

}  // namespace spades
