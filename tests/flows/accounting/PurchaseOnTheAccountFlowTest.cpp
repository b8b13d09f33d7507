// A table bought on one device, through spades-driver against the real server on loopback, is on the
// account: a second device signed in to it finds the table owned and the coins spent.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "flows/accounting/AccountingFlow.h"
#include "support/DriverLook.h"
#include "support/DriverProcess.h"
#include "support/DriverSteps.h"

namespace {

using accounting::kSettle;
using accounting::kSyncing;
using Json = nlohmann::ordered_json;
using testsupport::ButtonOfTile;
using testsupport::DriverProcess;
using testsupport::Look;
using testsupport::Steps;

constexpr auto kEmail = "buyer@example.org";
constexpr auto kPassword = "Long-enough-secret-1";
constexpr auto kPastStart = "advance 3";
// 1,000 coins in the catalogue: exactly a new account's gift.
constexpr auto kTable = "Emerald Club";

std::string TextOf(const Json& look, const std::string& name) {
    return testsupport::TextOf(look, name, testsupport::kNotShown);
}

// Past the start and the push explainer of a first start, into the table store.
void OpenTableStore(DriverProcess& driver, bool signedInElsewhere) {
    EXPECT_TRUE(Steps(driver, {kPastStart, "tap Close", kSettle}));
    if (signedInElsewhere) {
        EXPECT_TRUE(Steps(driver, {kSyncing}));
    }
    EXPECT_TRUE(Steps(driver, {"tap Store", kSettle, "tap Tables", kSettle}));
}

class PurchaseOnTheAccount : public accounting::AccountingFlow {};

TEST_F(PurchaseOnTheAccount, ATableBoughtOnOneDeviceIsOwnedWithItsCoinsSpentOnTheSecond) {
    const auto phone = Device("phone");
    const auto tablet = Device("tablet");
    {
        DriverProcess driver({"--server", server->Url()}, phone);
        ASSERT_TRUE(Steps(driver, {kPastStart, "tap Close", kSettle,
                                   std::string("register Buyer ") + kEmail + " " + kPassword, kSettle,
                                   "tap Store", kSettle, "tap Tables", kSettle}));
        ASSERT_EQ(TextOf(Look(driver), "TableStoreMenu/Coins"), "1,000") << "the registration's gift";
        const auto purchase = ButtonOfTile(Look(driver), kTable, "purchaseButton");
        ASSERT_TRUE(purchase) << "no price on the tile";
        ASSERT_TRUE(
            Steps(driver, {"tap purchaseButton " + std::to_string(*purchase), "advance 0.5", "tap Yes"}));
        ASSERT_TRUE(Steps(driver, {kSettle, kSyncing}));
        const Json look = Look(driver);
        EXPECT_EQ(TextOf(look, "TableStoreMenu/Coins"), "0");
        EXPECT_TRUE(ButtonOfTile(look, kTable, "selectButton").has_value());
        EXPECT_EQ(driver.Quit(), 0);
    }
    ASSERT_TRUE(testsupport::SignInOnTheDevice(server->Url(), tablet, kEmail, kPassword));
    DriverProcess second({"--server", server->Url()}, tablet);
    OpenTableStore(second, true);
    const Json look = Look(second);
    EXPECT_EQ(TextOf(look, "TableStoreMenu/Coins"), "0") << "the coins as the account left them";
    EXPECT_TRUE(ButtonOfTile(look, kTable, "selectButton").has_value()) << "the table is the account's";
    EXPECT_FALSE(ButtonOfTile(look, kTable, "purchaseButton").has_value());
    EXPECT_EQ(second.Quit(), 0);
}

}  // namespace
