#pragma once
// The coin wallet: the balance shown to the player, kept equal to the save holder's coin count and
// written to the save at once after every credit and debit.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Handles.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "platform/Reachability.h"

namespace spades {

class CoinManager : public engine::Object {
public:
    static constexpr std::int32_t kCoinsToWin = 200;

    // The reachability is asked once, at start; none counts as a device with a network. Either way the
    // balance starts from the saved count, read afresh from the file when there is no network.
    explicit CoinManager(std::unique_ptr<platform::Reachability> reachability = nullptr);

    static CoinManager* Instance() { return instance.Get(); }
    // The wallet's balance, or the saved count while the scene has no wallet.
    static std::int32_t CurrentBalance();

    // Each plays the coin sound, changes the saved count (stopping at the ends of its range), shows it,
    // writes the save and sends the profile. Amounts are positive; the operation gives the sign. There is no
    // floor.
    void CreditCoins(std::int64_t amount);
    void DebitCoins(std::int64_t amount);
    // Sets the balance and the saved count, without sound and without saving. `serverSet` is not read.
    void SetCoinAmount(std::int64_t value, bool serverSet);

    // The balance bar's label, when the scene has one.
    void SetLabel(engine::Text label);
    // A balance as the bar shows it: thousands separated, and a debt with its minus sign.
    static std::string BalanceText(std::int64_t balance);

    std::int32_t playerCoins = 0;
    std::int32_t coinsToWin = kCoinsToWin;

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowBalance() const;

    static inline engine::Ref<CoinManager> instance;

    std::unique_ptr<platform::Reachability> reachability;
    std::optional<engine::Text> coins;
};

}  // namespace spades
