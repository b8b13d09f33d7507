// The account screens as a player meets them, against the real server on loopback: registering with its
// gift, logging out and back in, a wrong password, a new e-mail and password, and the account's deletion.

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "server/support/ServerProcess.h"
#include "support/DriverLook.h"
#include "support/DriverProcess.h"
#include "support/DriverSteps.h"

namespace {

using testsupport::Look;
using testsupport::Seen;

using testsupport::DriverProcess;
using testsupport::Steps;
using Json = nlohmann::ordered_json;

// Each test sends text steps to a game process and judges the result from the look taken
// afterwards, mostly the newest popup and the coin label. The fixture holds the server and the
// data folder, and StartDevice joins both to a new driver. Time moves through "advance" steps, so
// a look is worth reading only after enough of it has passed. A popup has to be read before
// AnswerYes, which dismisses it. At the end the folder and log are searched for passwords while
// the driver still runs.
constexpr auto kAfterSplash = "advance 3";
// Long enough for any fade of the screen stack, and for the server's answers.
constexpr auto kSettle = "advance 1.5";
// ExpectNoPasswordKept searches for both passwords as plain substrings, so they must stay unlike
// any text the game could write by itself.
constexpr auto kPassword = "Spades-pw-4711";
constexpr auto kNewPassword = "Hearts-pw-0815";

// Gives an empty string when the object is not shown, because Seen then returns null. An empty
// result therefore doesn't tell a missing object from one without text; the tests check Seen for
// null where that matters.
std::string TextOf(const Json& look, const std::string& name) {
    const Json seen = Seen(look, name);
    return seen.is_object() ? seen.value("text", "") : "";
}

// The newest popup's title and message, as shown.
std::pair<std::string, std::string> ShownPopup(DriverProcess& driver) {
    // Title and message come from one look, so they belong to the same moment.
    const Json look = Look(driver);
    return {TextOf(look, "Panel/Title"), TextOf(look, "Panel/Message")};
}

// Taps the popup's yes once it has slid in, and lets what it starts settle.
::testing::AssertionResult AnswerYes(DriverProcess& driver) {
    // Taps whichever popup offers Yes without checking which one it is, so callers compare
    // ShownPopup first when the popup matters. Two seconds pass in all: 0.5 before the tap and 1.5
    // after it.
    return Steps(driver, {"advance 0.5", "tap Yes", kSettle});
}

// Binary mode keeps the bytes as stored, so the substring search works on any kind of file.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// GoogleTest builds a new fixture for each test, so each has its own server process and folder.
// Both tests register the same address and rely on not seeing each other's account.
class AccountFlow : public ::testing::Test {
protected:
    void SetUp() override {
        folder = server::testing::ServerProcess::FreshFolder();
        server = std::make_unique<server::testing::ServerProcess>();
    }

    // The caller owns the driver. Held in a local of the test body, it is gone before the
    // fixture's server is destroyed.
    std::unique_ptr<DriverProcess> StartDevice() {
        return std::make_unique<DriverProcess>(std::vector<std::string>{"--server", server->Url()}, folder);
    }

    // Registers Ann from the registration screen and closes the success popup.
    ::testing::AssertionResult Register(DriverProcess& driver, const std::string& email) {
        // The name field is cleared first because typing adds to what a field already holds.
        auto steps =
            Steps(driver, {"open RegisterScreen", kSettle, "clear displayNameInput",
                           "type displayNameInput Ann", "type locationInput Oslo", "type emailInput " + email,
                           std::string("type passwordInput ") + kPassword, "tap Register", kSettle});
        if (!steps) {
            return steps;
        }
        const auto popup = ShownPopup(driver);
        // Checked before the popup is answered, since an error popup would otherwise be dismissed
        // and the failure would surface only in a later step.
        if (popup != std::pair<std::string, std::string>{"Success", "Your account has been created!"}) {
            return ::testing::AssertionFailure()
                   << "the registration showed " << popup.first << " / " << popup.second << "\n"
                   << driver.ErrorOutput();
        }
        return AnswerYes(driver);
    }

    // No password in any file of the device's data folder or in its log.
    void ExpectNoPasswordKept(const DriverProcess& driver) {
        const std::string log = driver.ErrorOutput();
        for (const char* password : {kPassword, kNewPassword}) {
            EXPECT_EQ(log.find(password), std::string::npos) << "the log holds a password";
            // The whole folder is walked again for each password, subfolders included, and a
            // failure names the file.
            for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
                if (file.is_regular_file()) {
                    EXPECT_EQ(ReadAll(file.path()).find(password), std::string::npos) << file.path();
                }
            }
        }
    }

    std::filesystem::path folder;
    std::unique_ptr<server::testing::ServerProcess> server;
};

TEST_F(AccountFlow, ARegisteredPlayerLogsOutAndLogsBackInAfterAWrongPassword) {
    auto device = StartDevice();
    DriverProcess& driver = *device;
    ASSERT_TRUE(Steps(driver, {kAfterSplash}));
    ASSERT_TRUE(Register(driver, "ann@example.com"));
    EXPECT_EQ(TextOf(Look(driver), "Coins"), "1,000") << "the registration gift";

    // Signing out here makes the later coin check meaningful: the label falls to 0, so a later
    // 1,000 must have come back with the login.
    ASSERT_TRUE(Steps(driver, {"logout", kSettle}));
    EXPECT_EQ(ShownPopup(driver).second, "You've successfully logged off.");
    ASSERT_TRUE(AnswerYes(driver));
    EXPECT_EQ(TextOf(Look(driver), "Coins"), "0") << "a signed-out player has no coins";

    // The first single-player tap of a run offers the registration, which leads to the login screen.
    ASSERT_TRUE(Steps(driver, {"tap SinglePlayer", "advance 0.5"}));
    EXPECT_EQ(ShownPopup(driver).first, "Login or Create a profile?");
    ASSERT_TRUE(AnswerYes(driver));
    // Two buttons are called Login, one on each screen, so the steps name them by their paths.
    ASSERT_TRUE(
        Steps(driver, {"tap RegisterScreen/RegisterList/Login", kSettle, "type emailInput ann@example.com",
                       "type passwordInput not-the-password", "tap LoginScreen/Login", kSettle}));
    // The outer parentheses keep the macro from splitting the pair at its commas.
    EXPECT_EQ(ShownPopup(driver), (std::pair<std::string, std::string>{
                                      "ALERT", "Unrecognized email or password.\nPlease try again."}));
    ASSERT_TRUE(AnswerYes(driver));
    EXPECT_FALSE(Seen(Look(driver), "LoginScreen/Login").is_null()) << "the screen stays for another try";

    // Only the password is cleared and retyped; the address from the first try is still in its
    // field.
    ASSERT_TRUE(Steps(driver, {"clear passwordInput", std::string("type passwordInput ") + kPassword,
                               "tap LoginScreen/Login", kSettle}));
    EXPECT_EQ(ShownPopup(driver),
              (std::pair<std::string, std::string>{"SUCCESS!", "You've logged in successfully."}));
    ASSERT_TRUE(AnswerYes(driver));
    // Gives the screens time to close and the profile time to arrive, beyond the 1.5 seconds
    // AnswerYes has already let pass.
    ASSERT_TRUE(Steps(driver, {"advance 3"}));
    const Json menu = Look(driver);
    EXPECT_FALSE(Seen(menu, "SinglePlayer").is_null()) << "every screen closed";
    EXPECT_EQ(TextOf(menu, "Coins"), "1,000") << "the account's profile came back with its coins";
    ExpectNoPasswordKept(driver);
    EXPECT_EQ(driver.Quit(), 0) << driver.ErrorOutput();
}

TEST_F(AccountFlow, TheAccountTakesANewEmailAndPasswordAndIsDeletedWithTheNewOnes) {
    auto device = StartDevice();
    DriverProcess& driver = *device;
    ASSERT_TRUE(Steps(driver, {kAfterSplash}));
    ASSERT_TRUE(Register(driver, "ann@example.com"));

    // The profile menu leads to the e-mail change and the deletion; no menu leads to the password change.
    ASSERT_TRUE(Steps(driver, {"tap Options", kSettle, "tap Profile", kSettle, "tap ChangeEmail", kSettle,
                               "type newEmail ann.new@example.com", "tap Confirm", kSettle}));
    EXPECT_EQ(ShownPopup(driver),
              (std::pair<std::string, std::string>{"SUCCESS", "Your e-mail was succesfully updated."}));
    ASSERT_TRUE(AnswerYes(driver));
    const Json back = Look(driver);
    EXPECT_TRUE(Seen(back, "newEmail").is_null()) << "the screen closes with the popup";
    EXPECT_FALSE(Seen(back, "ProfileMenu").is_null()) << "back in the profile menu";

    ASSERT_TRUE(
        Steps(driver, {"open ChangePasswordScreen", kSettle, std::string("type currentPassword ") + kPassword,
                       std::string("type newPassword ") + kNewPassword,
                       std::string("type confirmPassword ") + kNewPassword, "tap Confirm", kSettle}));
    EXPECT_EQ(ShownPopup(driver),
              (std::pair<std::string, std::string>{"SUCCESS", "Your password was succesfully updated."}));
    ASSERT_TRUE(AnswerYes(driver));

    // The account's new address stands in the field; the old password no longer proves it.
    ASSERT_TRUE(Steps(driver, {"tap Options", kSettle, "tap Profile", kSettle, "tap Delete", kSettle}));
    const Json deletion = Look(driver);
    // An input's content is under "value", unlike a label's "text", so TextOf would not find it.
    EXPECT_EQ(Seen(deletion, "emailInput")["value"], "ann.new@example.com");
    EXPECT_FALSE(Seen(deletion, "emailInput")["enabled"].get<bool>()) << "the address can't be changed";
    // Tapping Delete only brings up the question. The first yes sends the attempt, and the second
    // closes the popup with its outcome.
    ASSERT_TRUE(Steps(driver, {std::string("type passwordInput ") + kPassword, "tap Delete", "advance 0.5"}));
    EXPECT_EQ(ShownPopup(driver).first, "You sure 'bout this?!");
    ASSERT_TRUE(AnswerYes(driver));
    EXPECT_EQ(ShownPopup(driver).second, "Unrecognized email or password.\nPlease try again.");
    ASSERT_TRUE(AnswerYes(driver));

    // Without the clear, the field would hold the old and new passwords joined together.
    ASSERT_TRUE(Steps(driver, {"clear passwordInput", std::string("type passwordInput ") + kNewPassword,
                               "tap Delete", "advance 0.5"}));
    ASSERT_TRUE(AnswerYes(driver));
    EXPECT_EQ(ShownPopup(driver), (std::pair<std::string, std::string>{
                                      "SUCCESS!", "Your account has been deleted successfully."}));
    ASSERT_TRUE(AnswerYes(driver));
    EXPECT_EQ(TextOf(Look(driver), "Coins"), "0") << "back at the main menu, signed out";

    // The account is gone: its address and password sign nobody in.
    ASSERT_TRUE(
        Steps(driver, {"open LoginScreen", kSettle, "type emailInput ann.new@example.com",
                       std::string("type passwordInput ") + kNewPassword, "tap LoginScreen/Login", kSettle}));
    // This popup is left open, as what follows only reads files and quits.
    EXPECT_EQ(ShownPopup(driver).second, "Unrecognized email or password.\nPlease try again.");

    // Later matches overwrite earlier ones, so the last profileOptions event is kept; visits to
    // the profile can log the same event before the deletion does. With no match the optional
    // stays empty, and the assertion below stops the test before it is dereferenced.
    std::optional<Json> snapshot;
    std::ifstream events(folder / "analytics-custom.jsonl");
    for (std::string line; std::getline(events, line);) {
        const Json event = Json::parse(line, nullptr, false);
        if (event.value("event", "") == "profileOptions") {
            snapshot = event["parameters"];
        }
    }
    ASSERT_TRUE(snapshot) << "the deletion logs the profile's snapshot";
    EXPECT_EQ((*snapshot)["profileDeleteAccount"], true);
    // The deletion also signs the player out, yet it is not reported as a log-off.
    EXPECT_EQ((*snapshot)["profileLogOff"], false);
    EXPECT_EQ((*snapshot)["profileEmail"], "ann.new@example.com");
    ExpectNoPasswordKept(driver);
    EXPECT_EQ(driver.Quit(), 0) << driver.ErrorOutput();
}

}  // namespace
