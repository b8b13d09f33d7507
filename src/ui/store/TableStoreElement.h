#pragma once
// One tile of the table store: the table's picture, turning when the table turns, its title and line,
// and one of three buttons in one place: the price to buy it, the VIP room for a VIP table, or the mark
// of a table the player has.

#include <cstdint>
#include <functional>
#include <string>

#include "economy/TableManager.h"
#include "engine/Handles.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/Wording.h"
#include "ui/store/CoinPurchase.h"
#include "ui/widgets/Spinner.h"

namespace spades {

class TableStoreElement : public UIBase {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Store/TableStoreElement";
    static constexpr Wording kPurchasedText{"Store", "Purchased", "Purchased"};
    static constexpr Wording kSelectedText{"Store", "Selected", "Selected"};
    static constexpr Wording kSelectText{"Store", "Select", "Select"};
    static constexpr Wording kErrorPrice{"Store", "Error", "Error"};
    static constexpr std::int32_t kNoPrice = -1;
    static constexpr float kOwnedTextOpacity = 0.7F;

    // Where the tile's select button reports: the store's own choice of table.
    std::function<void(TableStoreElement&)> onSelected;

    void Init(const TableManager::StoreTable& storeTable, bool owned, bool isSelected);
    void PurchaseItem();
    void PurchaseWithCoins();
    void SetPurchased();
    void SetSelectionStatus(bool isSelected);
    void OnVipPressed();

    bool IsOwned() const { return owned; }
    const TableManager::StoreTable& Table() const { return table; }
    std::int32_t Coins() const { return coins; }

protected:
    void Awake() override;
    void OnButtonPressed(const std::string& name) override;

private:
    // The three buttons share the purchase button's place; this one shows there.
    void ShowOnly(const engine::Button& button) const;
    CoinPurchase::Offer Offer();
    static std::int32_t ParsePrice(const std::string& text);

    engine::Group root;
    engine::Text titleText;
    engine::Text descriptionText;
    engine::Image image;
    engine::Button purchaseButton;
    engine::Button selectButton;
    engine::Button vipButton;
    engine::Text priceText;
    engine::Text selectText;
    engine::Ref<Spinner> spinner;
    TableManager::StoreTable table;
    bool owned = false;
    std::int32_t coins = kNoPrice;
};

}  // namespace spades
