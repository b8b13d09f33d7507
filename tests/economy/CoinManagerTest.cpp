/*
 * Drives the wallet through credits, debits and direct sets, then compares the places where the
 * count lives: the wallet itself, the save in memory and the file on disk. The file is checked by
 * opening the save folder again, so a change that stayed in memory can't pass for a saved one.
 */
#include <limits>

#include "economy/CoinManager.h"
#include "economy/EconomyFixture.h"

namespace spades {
namespace {

using economytest::EconomyTest;

class CoinManagerTest : public EconomyTest {
protected:
    // The fallback is a balance that no test here reaches, so a missing key fails the comparison
    // instead of passing as zero.
    std::int32_t SavedCoins() { return Reopen()->prefs.GetInt("coins", -12345); }

    engine::Ref<CoinManager> wallet = engine::Scene::Create<CoinManager>(nullptr);
};

TEST_F(CoinManagerTest, EveryCreditAndDebitReachesTheFileAtOnce) {
    struct Step {
        bool credit;
        std::int64_t amount;
        std::int32_t balance;
    };
    // The last debit takes 400 from 300 and gives -100: a debit larger than the balance goes
    // through and leaves a debt.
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
    // Cutting this value down to 32 bits would give -1, so the limit has to be applied while the
    // amount is still 64 bits wide.
    wallet->SetCoinAmount(std::numeric_limits<std::int64_t>::max(), false);
    EXPECT_EQ(wallet->playerCoins, kMost);
}

TEST_F(CoinManagerTest, SettingTheBalanceDoesNotSave) {
    wallet->CreditCoins(100);
    wallet->SetCoinAmount(7000, false);
    EXPECT_EQ(save.Coins(), 7000);
    EXPECT_EQ(SavedCoins(), 100) << "the cloud profile's or the logout's count is saved by its caller";
}

// The wallet takes the saved count when it starts, with a network or without, and the bar shows a debt
// with its minus sign.
TEST_F(CoinManagerTest, StartsFromTheSavedCountAndShowsADebtWithItsSign) {
    // This count is only in memory so far, so the networked wallet can't have got it from the
    // file.
    save.SetCoins(7000);
    enginetest::RunFrames(1);
    EXPECT_EQ(wallet->playerCoins, 7000) << "a device with a network";
    save.Save();
    save.SetCoins(9);  // not in the file
    class Offline : public platform::Reachability {
        bool IsReachable() const override { return false; }
        void SetOverride(std::optional<bool>) override {}
    };
    const auto offline = engine::Scene::Create<CoinManager>(nullptr, std::make_unique<Offline>());
    enginetest::RunFrames(1);
    EXPECT_EQ(offline->playerCoins, 7000) << "without a network the save is read afresh";
    const struct {
        std::int64_t balance;
        const char* shown;
    } cases[] = {{0, "0"}, {999, "999"}, {1005, "1,005"}, {-200, "-200"}, {-1234567, "-1,234,567"}};
    // Unlike CommaFormatted, which turns a negative number into "0", this text keeps the sign and
    // groups the digits after it.
    for (const auto& each : cases) {
        EXPECT_EQ(CoinManager::BalanceText(each.balance), each.shown);
    }
}

}  // namespace
}  // namespace spades
