/*
 * Keeps the wallet's balance in step with the save holder. Credits and debits change the save
 * first, then pass its count through SetCoinAmount, which updates the balance and the label.
 * Without a save holder the wallet counts by itself and nothing is written or sent.
 */
#include "economy/CoinManager.h"

#include <algorithm>
#include <cstdint>

#include "data/LocalDataManager.h"
#include "data/StringFormatMethods.h"
#include "economy/AccountLink.h"
#include "engine/Log.h"
#include "ui/AudioController.h"

namespace spades {

CoinManager::CoinManager(std::unique_ptr<platform::Reachability> reachability)
    : Object("CoinManager"), reachability(std::move(reachability)) {}

void CoinManager::Awake() {
    instance = this;
    KeepAcrossScenes();
}

void CoinManager::Start() {
    LocalDataManager* save = LocalDataManager::Instance();
    if (save == nullptr) {
        return;
    }
    if (reachability != nullptr && !reachability->IsReachable()) {
        // Must come before the count is read below, or the balance would start from what was in
        // memory.
        save->Load();
    }
    // With a network too the balance starts from the saved count, so that a player who is not signed in
    // can spend what the device holds; a signed-in player's cloud profile then sets it again.
    SetCoinAmount(save->Coins(), false);
}

void CoinManager::CreditCoins(std::int64_t amount) {
    AudioController::PlaySFX(AudioController::SFXid::coinReward);
    LocalDataManager* save = LocalDataManager::Instance();
    if (save == nullptr) {
        // Widened to 64 bits so that the sum cannot overflow 32 bits before SetCoinAmount clamps
        // it.
        SetCoinAmount(static_cast<std::int64_t>(playerCoins) + amount, false);
        return;
    }
    save->AddCoins(amount);
    SetCoinAmount(save->Coins(), false);
    save->Save();
    AccountLink::ProfileChanged();
}

void CoinManager::DebitCoins(std::int64_t amount) {
    AudioController::PlaySFX(AudioController::SFXid::coinReward);
    LocalDataManager* save = LocalDataManager::Instance();
    if (save == nullptr) {
        SetCoinAmount(static_cast<std::int64_t>(playerCoins) - amount, false);
        return;
    }
    save->TakeCoins(amount);
    SetCoinAmount(save->Coins(), false);
    // The file is written before the account is told, so the profile goes out after the new count
    // is stored.
    save->Save();
    AccountLink::ProfileChanged();
}

void CoinManager::SetCoinAmount(std::int64_t value, bool /*serverSet*/) {
    engine::Log::Info("Setting coin amount!");
    LocalDataManager* save = LocalDataManager::Instance();
    if (save != nullptr) {
        save->SetCoins(value);
        // Read back rather than taken from the argument, so the wallet shows what the save
        // actually holds.
        playerCoins = save->Coins();
    } else {
        playerCoins = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(value, std::int64_t{INT32_MIN}, std::int64_t{INT32_MAX}));
    }
    ShowBalance();
}

void CoinManager::SetLabel(engine::Text label) {
    // Storing a label draws nothing; its text is set by the next SetCoinAmount.
    coins = std::move(label);
}

void CoinManager::ShowBalance() const {
    if (coins && coins->IsBound()) {
        coins->SetText(BalanceText(playerCoins));
    }
}

std::int32_t CoinManager::CurrentBalance() {
    if (const CoinManager* wallet = Instance()) {
        return wallet->playerCoins;
    }
    const LocalDataManager* save = LocalDataManager::Instance();
    return save != nullptr ? save->Coins() : 0;
}

std::string CoinManager::BalanceText(std::int64_t balance) {
    // CommaFormatted turns anything below 1 into "0", so a debt is formatted as a positive number
    // with the sign put in front: -1500 gives "-1,500".
    return balance < 0 ? "-" + StringFormatMethods::CommaFormatted(-balance)
                       : StringFormatMethods::CommaFormatted(balance);
}

}  // namespace spades
