#pragma once
// The one way the stores sell an item for coins: too few coins is said so; otherwise the price is asked
// for, and a yes hands the item over and takes the coins in the same write of the save, so that a kill at
// any moment neither loses a paid item nor charges for one twice.

#include <cstdint>
#include <functional>
#include <string>

#include "ui/Wording.h"

namespace spades {

class CoinPurchase {
public:
    static constexpr Wording kNotEnoughTitle{"Store", "NotEnoughTitle", "Not enough coins!"};
    static constexpr Wording kNotEnoughMessage{"Store", "NotEnoughMessage", "You don't have enough coins"};
    static constexpr Wording kSpend{"Store", "Spend", "Spend {} coins?"};

    // Puts the item into the saved record without saving; false when the player has it already, and then
    // nothing is charged.
    using Grant = std::function<bool()>;
    // Runs once the coins are taken: the screen shows the item as bought and the profile goes up.
    using Done = std::function<void()>;

    struct Offer {
        std::int64_t price = 0;
        Grant grant;
        Done done;
        std::string notEnoughTitle = kNotEnoughTitle.Text();
        std::string notEnoughMessage = kNotEnoughMessage.Text();
    };

    // Compares the price with the wallet's balance: below it, the one-button popup; otherwise the
    // question "Spend N coins?", whose yes completes the purchase.
    static void Ask(Offer offer);
    // The yes: the grant, then the debit that saves both; nothing when the grant finds the item owned.
    static bool Complete(const Offer& offer);

    // "Spend 10,000 coins?"
    static std::string SpendTitle(std::int64_t price);
};

}  // namespace spades
