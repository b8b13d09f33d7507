/*
 * Shows one table for sale and carries it from priced to owned. Init copies the record, parses its
 * price and picks which of the three buttons shows. A purchase press goes through PurchaseItem to
 * CoinPurchase with an Offer whose callbacks grant the table and then turn the tile to its
 * purchased look. A select press is only reported through onSelected, and the store answers with
 * SetSelectionStatus.
 */
#include "ui/store/TableStoreElement.h"

#include <charconv>

#include "data/StringFormatMethods.h"
#include "economy/PurchaseHandler.h"
#include "engine/Scene.h"
#include "engine/ScreenRegistry.h"
#include "ui/store/CoinPurchase.h"
#include "ui/store/SavedRecord.h"
#include "ui/store/VipRoom.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<TableStoreElement>();

constexpr auto kPicturePrefix = "Images/Tables/";

}  // namespace

void TableStoreElement::Awake() {
    root = Find<engine::Group>(Name());
    titleText = Find<engine::Text>("titleText");
    descriptionText = Find<engine::Text>("descriptionText");
    image = Find<engine::Image>("image");
    purchaseButton = Find<engine::Button>("purchaseButton");
    selectButton = Find<engine::Button>("selectButton");
    vipButton = Find<engine::Button>("vipButton");
    priceText = Find<engine::Text>("priceText");
    selectText = Find<engine::Text>("selectText");
}

void TableStoreElement::OnButtonPressed(const std::string& name) {
    if (name == "purchaseButton") {
        PurchaseItem();
    } else if (name == "selectButton") {
        if (onSelected) {
            onSelected(*this);
        }
    } else if (name == "vipButton") {
        OnVipPressed();
    }
}

std::int32_t TableStoreElement::ParsePrice(const std::string& text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a non-negative number that fits 32 bits: "1200" gives 1200 and "0"
    // gives 0, while "1,200" stops at the comma, "-5" is negative and "3000000000" overflows, so
    // these three give kNoPrice, as does empty text.
    return error == std::errc() && last == end && !text.empty() && value >= 0 ? value : kNoPrice;
}

void TableStoreElement::Init(const TableManager::StoreTable& storeTable, bool isOwned, bool /*isSelected*/) {
    table = storeTable;
    SetName(table.title);
    root.Rename(table.title);
    titleText.SetText(table.title);
    descriptionText.SetText(table.description + "\n");
    owned = isOwned;
    coins = ParsePrice(table.coins);
    image.SetPicture(kPicturePrefix + table.id);
    image.SetRotation(0);
    // A VIP tile is finished here whether owned or not: it shows no price or purchased mark, and
    // its picture gets no spinner.
    if (table.isVIP) {
        ShowOnly(vipButton);
        return;
    }
    if (owned) {
        SetPurchased();
    } else {
        ShowOnly(purchaseButton);
        priceText.SetText(coins == kNoPrice ? kErrorPrice.Text()
                                            : StringFormatMethods::CommaFormatted(coins));
    }
    if (table.isRotating) {
        spinner = engine::Scene::Create<Spinner>(this);
        spinner->Turn(image);
        spinner->SetSpeedMultiplier(table.speed);
    }
}

void TableStoreElement::ShowOnly(const engine::Button& button) const {
    for (const engine::Button* each : {&purchaseButton, &selectButton, &vipButton}) {
        // Buttons are told apart by address, so the argument must be one of this tile's own
        // members; a copy would match none and hide all three.
        each->SetVisible(each == &button);
    }
}

CoinPurchase::Offer TableStoreElement::Offer() {
    // The callbacks hold a Ref rather than a bare this, since they may run after this method has
    // returned, and each tests it before use.
    const engine::Ref<TableStoreElement> self(*this);
    return {
        .price = coins,
        .grant = [self] { return self && PurchaseHandler::AddTable(self->table); },
        .done =
            [self] {
                if (self) {
                    self->SetPurchased();
                }
                // Outside the test on purpose of order: the record goes up even when there is no
                // tile left to redraw.
                UploadRecord();
            },
    };
}

void TableStoreElement::PurchaseItem() {
    // A price that reads "Error" can't be paid.
    if (owned || coins == kNoPrice) {
        return;
    }
    CoinPurchase::Ask(Offer());
}

void TableStoreElement::PurchaseWithCoins() {
    CoinPurchase::Complete(Offer());
}

void TableStoreElement::SetPurchased() {
    owned = true;
    // The select button doubles as the purchased mark: shown in the price's place, disabled and
    // with faded text.
    ShowOnly(selectButton);
    selectButton.SetInteractable(false);
    selectText.SetText(kPurchasedText.Text());
    selectText.SetOpacity(kOwnedTextOpacity);
}

void TableStoreElement::SetSelectionStatus(bool isSelected) {
    selectButton.SetInteractable(!isSelected);
    selectText.SetText((isSelected ? kSelectedText : kSelectText).Text());
}

void TableStoreElement::OnVipPressed() {
    VipRoom::ShowUI();
}

}  // namespace spades
