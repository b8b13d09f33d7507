// A table bought on one device, through spades-driver against the real server on loopback, is on the
// account: a second device signed in to it finds the table owned and the coins spent.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ServerCloudAuth.h"
#include "server/support/ServerProcess.h"
#include "support/DriverLook.h"
#include "support/DriverProcess.h"
#include "support/QtAwait.h"

namespace {

using testsupport::Look;

using spadestest::Application;

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using server::testing::ServerProcess;
using testsupport::DriverProcess;

constexpr auto kEmail = "buyer@example.org";
constexpr auto kPassword = "Long-enough-secret-1";
constexpr auto kPastStart = "advance 3";
constexpr auto kSettle = "advance 1.5";
constexpr auto kSyncing = "advance 4";
// 1,000 coins in the catalogue: exactly a new account's gift.
constexpr auto kTable = "Emerald Club";

// The second device signs in to the account, as its login screen would.
void SignInOnTheDevice(const std::string& url, const fs::path& device) {
    platform::ServerConnection connection(url);
    platform::ServerCloudAuth auth(connection, device);
    const auto signIn = auth.SignIn(kEmail, kPassword);
    QElapsedTimer timer;
    timer.start();
    while (!signIn.IsCompleted() && timer.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ASSERT_TRUE(signIn.IsCompleted()) << "no answer in time";
    EXPECT_TRUE(signIn.Result().Succeeded()) << signIn.Result().error;
}

::testing::AssertionResult Steps(DriverProcess& driver, const std::vector<std::string>& commands) {
    for (const std::string& command : commands) {
        const auto answer = driver.Send(command);
        if (!answer || !(*answer)["ok"].get<bool>()) {
            return ::testing::AssertionFailure()
                   << "'" << command << "' answered " << (answer ? answer->dump() : "nothing") << "\n"
                   << driver.ErrorOutput();
        }
    }
    return ::testing::AssertionSuccess();
}

std::string TextOf(const Json& look, const std::string& name) {
    for (const Json& object : look["objects"]) {
        const std::string path = object["path"];
        if (path == name || path.ends_with("/" + name)) {
            return object.value("text", "");
        }
    }
    return "(not shown)";
}

// Which of the visible `button`s lies in the tile titled `title`: the N of `tap button N`.
std::optional<int> ButtonOfTile(const Json& look, const std::string& title, const std::string& button) {
    int index = 0;
    for (const Json& object : look["objects"]) {
        const std::string path = object["path"];
        if (path.ends_with("/" + button)) {
            if (path.ends_with("/" + title + "/" + button)) {
                return index;
            }
            ++index;
        }
    }
    return std::nullopt;
}

// Past the start and the push explainer of a first start, into the table store.
void OpenTableStore(DriverProcess& driver, bool signedInElsewhere) {
    EXPECT_TRUE(Steps(driver, {kPastStart, "tap Close", kSettle}));
    if (signedInElsewhere) {
        EXPECT_TRUE(Steps(driver, {kSyncing}));
    }
    EXPECT_TRUE(Steps(driver, {"tap Store", kSettle, "tap Tables", kSettle}));
}

TEST(PurchaseOnTheAccount, ATableBoughtOnOneDeviceIsOwnedWithItsCoinsSpentOnTheSecond) {
    QCoreApplication& application = Application();
    static_cast<void>(application);
    const fs::path folder = ServerProcess::FreshFolder();
    ServerProcess server({}, folder / "server");
    const fs::path phone = folder / "phone";
    const fs::path tablet = folder / "tablet";
    fs::create_directories(phone);
    fs::create_directories(tablet);
    {
        DriverProcess driver({"--server", server.Url()}, phone);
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
    SignInOnTheDevice(server.Url(), tablet);
    DriverProcess second({"--server", server.Url()}, tablet);
    OpenTableStore(second, true);
    const Json look = Look(second);
    EXPECT_EQ(TextOf(look, "TableStoreMenu/Coins"), "0") << "the coins as the account left them";
    EXPECT_TRUE(ButtonOfTile(look, kTable, "selectButton").has_value()) << "the table is the account's";
    EXPECT_FALSE(ButtonOfTile(look, kTable, "purchaseButton").has_value());
    EXPECT_EQ(second.Quit(), 0);
    fs::remove_all(folder);
}

}  // namespace
