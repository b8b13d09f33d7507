#include <string>
#include <vector>

#include "data/LocalDataManager.h"
#include "economy/CoinManager.h"
#include "game/rules/CardConstants.h"
#include "services/AnalyticsController.h"
#include "ui/PopupUI.h"
#include "ui/profile/ProfileMenu.h"

// The suit order of the player's hand: bought once with coins, then chosen, with a preview of the suits.

namespace spades {
namespace {

constexpr int kSuits = 4;
// The suit pictures, by suit: hearts, clubs, diamonds, spades.
constexpr const char* kSuitPictures[kSuits] = {"Images/Cards/Faces/HA", "Images/Cards/Faces/CA",
                                               "Images/Cards/Faces/DA", "Images/Cards/Faces/SA"};

struct SuitWord {
    char initial;
    Wording word;
};
constexpr SuitWord kSuitWords[] = {
    {'H', {"ProfileMenu", "Hearts", "Hearts"}},
    {'C', {"ProfileMenu", "Clubs", "Clubs"}},
    {'D', {"ProfileMenu", "Diamonds", "Diamonds"}},
    {'S', {"ProfileMenu", "Spades", "Spades"}},
};

// An order's option, its suits named in the order its name gives them.
std::string OrderLabel(std::string_view initials) {
    std::string label;
    for (const char initial : initials) {
        for (const SuitWord& suit : kSuitWords) {
            if (suit.initial == initial) {
                label += (label.empty() ? "" : ", ") + suit.word.Text();
            }
        }
    }
    return label;
}

}  // namespace

std::vector<std::string> ProfileMenu::HandOrderOptions() {
    std::vector<std::string> options;
    for (const std::string_view name : kOrderNames) {
        options.push_back(OrderLabel(name));
    }
    return options;
}

void ProfileMenu::ShowHandOrder(bool purchased) const {
    unlockHandOrder.SetVisible(!purchased);
    handOrder.SetVisible(purchased);
}

void ProfileMenu::PurchaseHandOrder() {
    const CoinManager* wallet = CoinManager::Instance();
    if (wallet == nullptr || wallet->playerCoins < kHandOrderPrice) {
        PopupUI::ShowUI(PopupType::PopupOneButton)
            ->SetData(kNotEnoughTitle.Text(), kNotEnoughMessage.Text(), {}, {});
        return;
    }
    auto buy = [self = engine::Ref<ProfileMenu>(*this)] {
        CoinManager* coins = CoinManager::Instance();
        LocalDataManager* save = LocalDataManager::Instance();
        if (!self || coins == nullptr || save == nullptr) {
            return;
        }
        // Bought before the debit, whose save then writes the option with the lowered count: the
        // coins never leave without it.
        save->HandOrderPurchased = true;
        coins->DebitCoins(kHandOrderPrice);
        self->ShowHandOrder(true);
        AnalyticsController::LogEvent("Profile_HandOrder_Purchased");
        self->SaveChanges();
    };
    PopupUI::ShowUI(PopupType::PopupTwoButtonWithTitleOnly)
        ->SetData(kSpendTitle.Text(), "", std::move(buy), {});
}

void ProfileMenu::UnlockHandOrder() {
    PurchaseHandOrder();
    AnalyticsController::LogEvent("Profile_Unlock_HandOrder");
}

void ProfileMenu::OnHandOrderValueChanged(int value) {
    if (LocalDataManager* save = LocalDataManager::Instance()) {
        save->HandOrderSelected = value;
    }
    for (int suit = 0; suit < kSuits; ++suit) {
        const int position = CardConstants::GetSuitForOrder(value, suit);
        if (position >= 0 && position < kSuits) {
            suitOrderImages[static_cast<std::size_t>(position)].SetPicture(kSuitPictures[suit]);
        }
    }
}

}  // namespace spades
