/*
 * Shows one phrase in either of two states, usable or for sale, and passes presses and toggles to
 * whoever set the callbacks. SetData must run before the row is used, since the callbacks hand out
 * the phrase stored there. The row itself decides nothing about ownership or choice.
 */
#include "ui/chat/SmackTalkMessageUI.h"

#include <fmt/format.h>

#include "data/StringFormatMethods.h"

namespace spades {
namespace {

using engine::Presence;

constexpr auto kRowName = "Phrase{}";
constexpr auto kPurchaseButton = "purchaseButton";

}  // namespace

void SmackTalkMessageUI::Awake() {
    root = Find<engine::Group>(Name());
    // The parts are optional because the shop's and the picker's templates share this class and
    // need not both contain them.
    toggle = Find<engine::Toggle>("toggle", Presence::Optional);
    mainText = Find<engine::Text>("mainText", Presence::Optional);
    purchasable = Find<engine::Group>("purchasable", Presence::Optional);
    purchasableText = Find<engine::Text>("purchasableText", Presence::Optional);
    priceText = Find<engine::Text>("priceText", Presence::Optional);
    toggle.OnChanged([this](bool on) { OnTogglePressed(on); });
}

void SmackTalkMessageUI::SetData(const SmackTalkMessage& phrase, bool isAvailable, bool selected) {
    smack = phrase;
    available = isAvailable;
    // The name carries the id, so phrase 12 becomes Phrase12 and rows can be told apart.
    root.Rename(fmt::format(kRowName, phrase.id));
    mainText.SetText(phrase.message);
    purchasableText.SetText(phrase.message);
    priceText.SetText(StringFormatMethods::CommaFormatted(phrase.price));
    toggle.SetVisible(available);
    mainText.SetVisible(available);
    purchasable.SetVisible(!available);
    toggle.SetOn(selected);
}

void SmackTalkMessageUI::SetPurchased() {
    available = true;
    toggle.SetOn(false);
    toggle.SetVisible(true);
    mainText.SetVisible(true);
    purchasable.SetVisible(false);
}

void SmackTalkMessageUI::OnTogglePressed(bool on) {
    if (OnToggle) {
        OnToggle(smack, on);
    }
}

void SmackTalkMessageUI::OnButtonPressed(const std::string& name) {
    if (name == kPurchaseButton) {
        if (OnPurchase) {
            OnPurchase(*this);
        }
    } else if (OnPressed) {
        OnPressed(*this);
    }
}

}  // namespace spades
