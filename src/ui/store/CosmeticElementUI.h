#pragma once
// One row of the cosmetics lists (card decks, frames, nameplates and avatars): the item's picture, name
// and description, and one of three buttons: the price to buy it, the VIP room for a VIP item, or the
// select button, which marks an item the player has or makes it the player's choice.

#include <cstdint>
#include <functional>
#include <string>

#include "economy/CosmeticItems.h"
#include "engine/Handles.h"
#include "ui/UIBase.h"
#include "ui/Wording.h"

namespace spades {

// A list is a shop (Store) or the player's chooser (Selection).
enum class DisplayMode { Selection = 0, Store = 1 };

// What the lists show of an item, whatever its kind.
struct CosmeticItem {
    std::int32_t Id = 0;
    bool IsVIP = false;
    std::int32_t Cost = 0;
    std::string Name;
    std::string Description;
    std::string AnalyticsEvent;
    std::string Bundle;

    template <class Element>
    static CosmeticItem Of(const Element& item) {
        return {item.Id,          item.IsVIP,          item.Cost,  item.Name,
                item.Description, item.AnalyticsEvent, item.Bundle};
    }
};

class CosmeticElementUI : public UIBase {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Store/CosmeticElement";
    // The avatar store's rows: the price counts videos.
    static constexpr auto kAvatarTemplate = "Prefabs/UI/Store/AvatarElement";
    static constexpr Wording kSelectedText{"Store", "Selected", "Selected"};
    static constexpr Wording kSelectText{"Store", "Select", "Select"};
    static constexpr float kOwnedTextOpacity = 0.7F;

    using Pressed = std::function<void(CosmeticElementUI&)>;
    Pressed onSelect;
    Pressed onPurchase;
    Pressed onVip;

    // Fills the row; in Store mode it shows the one button that fits: owned, VIP or the price.
    void Init(const CosmeticItem& record, DisplayMode displayMode, bool owned, const std::string& picture);
    void SetPurchased();
    void SetSelectionStatus(bool chosen);
    void SetPrice(std::int64_t price);
    // The select button's label, for an owned row of the avatar store ("Watched").
    void SetOwnedText(const std::string& text);
    void SetPlayerName(const std::string& name);

    const CosmeticItem& Item() const { return item; }
    // The row as a whole, as its list lays it out.
    const engine::Group& Root() const { return root; }
    bool IsOwned() const { return isOwned; }
    DisplayMode Mode() const { return mode; }

protected:
    void Awake() override;
    void OnButtonPressed(const std::string& name) override;

private:
    void ShowOnly(const engine::Button* button) const;

    engine::Group root;
    engine::Text nameText;
    engine::Text descriptionText;
    engine::Button vipButton;
    engine::Button purchaseButton;
    engine::Button selectButton;
    engine::Text priceText;
    engine::Text selectText;
    engine::Text playerNameText;
    engine::Image itemImage;
    CosmeticItem item;
    bool isOwned = false;
    DisplayMode mode = DisplayMode::Store;
};

}  // namespace spades
