#pragma once
// What the card deck, frame and nameplate screens share: one row per listed item of the catalogue,
// filled by display mode, the purchase of an item for coins and the choice of the one the player shows.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/PlayerInfo.h"
#include "engine/Handles.h"
#include "engine/Ref.h"
#include "ui/store/CosmeticElementUI.h"

namespace spades {

// One kind of item as its list screen sees it.
struct CosmeticKind {
    std::vector<CosmeticItem> (*items)();
    std::vector<std::int32_t> PlayerInfo::*owned;
    std::int32_t PlayerInfo::*choice;
    std::string (*picture)(std::int32_t id);
    // The first this many items of the catalogue are listed.
    std::size_t storeRows;
    std::size_t selectionRows;
};

class CosmeticsList {
public:
    CosmeticsList() = default;
    CosmeticsList(const CosmeticKind& kind, DisplayMode mode) : kind(&kind), mode(mode) {}

    // How many items the list shows, read from the catalogue once for the rows to come.
    std::size_t RowCount();
    // Makes the row of the listed item `index` inside `list` and fills it; none when it can't be made.
    engine::Group MakeRow(const engine::ScrollView& list, std::size_t index);
    void OnItemSelected(CosmeticElementUI& row);
    void PurchaseItem(CosmeticElementUI& row);

    DisplayMode Mode() const { return mode; }
    const std::vector<engine::Ref<CosmeticElementUI>>& Rows() const { return rows; }
    engine::Ref<CosmeticElementUI> Chosen() const { return chosen; }

private:
    void Fill(CosmeticElementUI& row, const CosmeticItem& item);

    const CosmeticKind* kind = nullptr;
    std::vector<CosmeticItem> items;
    DisplayMode mode = DisplayMode::Store;
    std::vector<engine::Ref<CosmeticElementUI>> rows;
    engine::Ref<CosmeticElementUI> chosen;
};

}  // namespace spades
