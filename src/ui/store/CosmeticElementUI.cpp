/*
 * Draws one cosmetics row and passes its button presses to whichever list owns it. Awake binds the
 * handles that the other methods write to, so it has to run before Init. Init then stores the item
 * and, in Store mode, picks the one visible button; the setters adjust the row afterwards. The row
 * buys and saves nothing itself: its list does that in the callbacks and then tells the row what
 * to show.
 */
#include "ui/store/CosmeticElementUI.h"

#include <fmt/format.h>

#include "data/StringFormatMethods.h"
#include "engine/ScreenRegistry.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<CosmeticElementUI>();
// The avatar rows use the same class with a second template, so this registration names the path
// and supplies its own factory.
[[maybe_unused]] const bool avatarRowRegistered =
    engine::ScreenRegistry::Add(CosmeticElementUI::kAvatarTemplate, [] {
        return engine::Ref<engine::Object>(
            engine::Templates::Instantiate<CosmeticElementUI>(CosmeticElementUI::kAvatarTemplate, nullptr));
    });

// A row that has no name of its own goes by its id in the look.
constexpr auto kRowName = "Item{}";

}  // namespace

void CosmeticElementUI::Awake() {
    // The root is found under the object's own name, which has to happen before Init renames it to
    // the item's id.
    root = Find<engine::Group>(Name());
    nameText = Find<engine::Text>("nameText");
    descriptionText = Find<engine::Text>("descriptionText");
    vipButton = Find<engine::Button>("vipButton");
    purchaseButton = Find<engine::Button>("purchaseButton");
    selectButton = Find<engine::Button>("selectButton");
    priceText = Find<engine::Text>("priceText");
    selectText = Find<engine::Text>("selectText");
    // Optional because not every template has a player name; SetPlayerName checks the binding
    // before writing.
    playerNameText = Find<engine::Text>("playerNameText", engine::Presence::Optional);
    itemImage = Find<engine::Image>("itemImage");
}

void CosmeticElementUI::OnButtonPressed(const std::string& name) {
    // Maps the button's name to a callback. An unknown name gives null, and a callback the list
    // never set is skipped, since calling an empty std::function throws.
    const Pressed* action = name == "selectButton"     ? &onSelect
                            : name == "purchaseButton" ? &onPurchase
                            : name == "vipButton"      ? &onVip
                                                       : nullptr;
    if (action != nullptr && *action) {
        (*action)(*this);
    }
}

void CosmeticElementUI::Init(const CosmeticItem& record, DisplayMode displayMode, bool owned,
                             const std::string& picture) {
    item = record;
    mode = displayMode;
    isOwned = owned;
    // Item 7 becomes "Item7".
    root.Rename(fmt::format(kRowName, item.Id));
    if (!item.Name.empty()) {
        nameText.SetText(item.Name);
    }
    if (!item.Description.empty()) {
        descriptionText.SetText(item.Description);
    }
    itemImage.SetPicture(picture);
    // In Selection mode the buttons are left as they are; the list sets the select button through
    // SetSelectionStatus and decides whether the row is visible.
    if (mode == DisplayMode::Selection) {
        return;
    }
    // Ownership is tested before VIP, so a VIP item that counts as owned shows the owned mark and
    // not the way to the VIP room. The select button is disabled here because in a store it is
    // only a label.
    if (owned) {
        ShowOnly(&selectButton);
        selectButton.SetInteractable(false);
        selectText.SetOpacity(kOwnedTextOpacity);
    } else if (item.IsVIP) {
        ShowOnly(&vipButton);
    } else {
        ShowOnly(&purchaseButton);
        SetPrice(item.Cost);
    }
}

void CosmeticElementUI::ShowOnly(const engine::Button* button) const {
    // Compares addresses, so the argument must point to one of this row's own three buttons; any
    // other pointer, null included, would hide them all.
    for (const engine::Button* each : {&selectButton, &purchaseButton, &vipButton}) {
        each->SetVisible(each == button);
    }
}

void CosmeticElementUI::SetPrice(std::int64_t price) {
    priceText.SetText(StringFormatMethods::CommaFormatted(price));
}

// Brings the row to the same state Init gives an owned item, without a full refill. The label's
// text isn't touched; SetOwnedText does that.
void CosmeticElementUI::SetPurchased() {
    isOwned = true;
    ShowOnly(&selectButton);
    selectButton.SetInteractable(false);
    selectText.SetOpacity(kOwnedTextOpacity);
}

void CosmeticElementUI::SetSelectionStatus(bool chosen) {
    // The chosen row can't be pressed again, while the others stay live.
    selectButton.SetInteractable(!chosen);
    selectText.SetText((chosen ? kSelectedText : kSelectText).Text());
}

void CosmeticElementUI::SetOwnedText(const std::string& text) {
    selectText.SetText(text);
}

void CosmeticElementUI::SetPlayerName(const std::string& name) {
    if (playerNameText.IsBound()) {
        playerNameText.SetText(name);
    }
}

}  // namespace spades
