/*
 * Sells one item for coins in a fixed order: balance check, question, grant, debit, then the
 * caller's follow-up. Ask covers the part up to the player's answer, and Complete the rest.
 */
#include "ui/store/CoinPurchase.h"

#include "data/LocalDataManager.h"
#include "data/StringFormatMethods.h"
#include "economy/CoinManager.h"
#include "ui/PopupUI.h"

namespace spades {

void CoinPurchase::Ask(Offer offer) {
    // A balance equal to the price is enough: 2000 coins buy an offer of 2000, while 1999 bring up
    // the notice.
    if (CoinManager::CurrentBalance() < offer.price) {
        if (const auto popup = PopupUI::ShowUI(PopupType::PopupOneButton)) {
            popup->SetData(offer.notEnoughTitle, offer.notEnoughMessage, {}, {});
        }
        return;
    }
    const auto popup = PopupUI::ShowUI(PopupType::PopupTwoButtonWithTitleOnly);
    if (!popup) {
        return;
    }
    // The offer is captured by value, as the yes comes after Ask has returned.
    const std::string title = SpendTitle(offer.price);
    // The popup takes one answer, so the yes runs once however often it is tapped.
    popup->SetData(title, "", [offer] { Complete(offer); }, {});
}

bool CoinPurchase::Complete(const Offer& offer) {
    // The grant goes first, so a refusal, or an offer without a grant, ends here with no coins
    // taken.
    if (!offer.grant || !offer.grant()) {
        return false;
    }
    if (CoinManager* wallet = CoinManager::Instance()) {
        wallet->DebitCoins(offer.price);
    } else if (LocalDataManager* save = LocalDataManager::Instance()) {
        // With no wallet the coins come straight off the saved data, and the explicit Save writes
        // them together with what the grant changed.
        save->TakeCoins(offer.price);
        save->Save();
    }
    if (offer.done) {
        offer.done();
    }
    return true;
}

std::string CoinPurchase::SpendTitle(std::int64_t price) {
    return kSpend.Format(StringFormatMethods::CommaFormatted(price));
}

}  // namespace spades
