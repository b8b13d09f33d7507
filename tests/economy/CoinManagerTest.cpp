#include <limits>

#include "economy/CoinManager.h"
#include "economy/EconomyFixture.h"

namespace spades {
namespace {

using economytest::EconomyTest;

class CoinManagerTest : public EconomyTest {
protected:
    std::int32_t SavedCoins() { return Reopen()->prefs.GetInt("coins", -12345); }

    engine::Ref<CoinManager> wallet = engine::Scene::Create<CoinManager>(nullptr);
};

TEST_F(CoinManagerTest, EveryCreditAndDebitReachesTheFileAtOnce) {
    struct Step {
        bool credit;
        std::int64_t amount;
        std::int32_t balance;
    };
    const Step steps[] = {{true, 500, 500}, {false, 200, 300}, {true, 0, 300}, {false, 400, -100}};
    for (const Step& step : steps) {
        step.credit ? wallet->CreditCoins(step.amount) : wallet->DebitCoins(step.amount);
        EXPECT_EQ(wallet->playerCoins, step.balance) << "after " << step.amount;
        EXPECT_EQ(save.Coins(), step.balance);
        EXPECT_EQ(SavedCoins(), step.balance) << "the change must be in the file, not only in memory";
    }
    EXPECT_FALSE(save.CoinSynced) << "a debit leaves the count to be matched with the cloud profile";
}

TEST_F(CoinManagerTest, TheCountStopsAtTheEndsOfItsRangeRatherThanWrappingRound) {
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kFewest = std::numeric_limits<std::int32_t>::min();
    wallet->SetCoinAmount(kMost - 10, false);
    wallet->CreditCoins(250000);
    EXPECT_EQ(wallet->playerCoins, kMost);
    EXPECT_EQ(SavedCoins(), kMost);
    wallet->SetCoinAmount(kFewest + 10, false);
    wallet->DebitCoins(300);
    EXPECT_EQ(wallet->playerCoins, kFewest);
    wallet->SetCoinAmount(std::numeric_limits<std::int64_t>::max(), false);
    EXPECT_EQ(wallet->playerCoins, kMost);
}

TEST_F(CoinManagerTest, SettingTheBalanceDoesNotSave) {
    wallet->CreditCoins(100);
    wallet->SetCoinAmount(7000, false);
    EXPECT_EQ(save.Coins(), 7000);
    EXPECT_EQ(SavedCoins(), 100) << "the cloud profile's or the logout's count is saved by its caller";
}

}  // namespace
}  // namespace spades
