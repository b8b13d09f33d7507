#pragma once
// One row of the phrase list: the phrase with the toggle that puts it in the table's picker, or, for a
// phrase still to be bought, the phrase with its price on the buy button. In the picker a row is pressed
// to send its phrase.

#include <functional>
#include <string>

#include "engine/Handles.h"
#include "multiplayer/SmackTalkMessage.h"
#include "ui/UIBase.h"

namespace spades {

class SmackTalkMessageUI : public UIBase {
public:
    static constexpr auto kStoreTemplate = "Prefabs/UI/Store/SmackTalkElement";
    static constexpr auto kPickerTemplate = "Prefabs/UI/Multiplayer/SmackTalkElement";

    std::function<void(const SmackTalkMessage&, bool on)> OnToggle;
    std::function<void(SmackTalkMessageUI&)> OnPurchase;
    std::function<void(SmackTalkMessageUI&)> OnPressed;

    // Fills the row: the toggle for a phrase the player may use, set as chosen; the buy group otherwise.
    void SetData(const SmackTalkMessage& phrase, bool available, bool selected);
    // The phrase is the player's now, not yet in the picker.
    void SetPurchased();
    void OnTogglePressed(bool on);

    const SmackTalkMessage& Smack() const { return smack; }
    bool Available() const { return available; }
    bool ToggleOn() const { return toggle.IsOn(); }

protected:
    void Awake() override;
    void OnButtonPressed(const std::string& name) override;

private:
    engine::Group root;
    engine::Toggle toggle;
    engine::Text mainText;
    engine::Group purchasable;
    engine::Text purchasableText;
    engine::Text priceText;
    SmackTalkMessage smack;
    bool available = false;
};

}  // namespace spades
