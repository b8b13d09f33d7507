// A player's account from end to end, each device a spades-driver of its own against the real server on
// loopback: the registration and a won game found on a second device while the first is signed out, the
// reset of a forgotten password by its mailed link, and the server dying or the game being killed on the
// way, with no password kept anywhere on a device.

#include <csignal>
#include <regex>
#include <string>
#include <vector>

#include "server/support/TestClient.h"
#include "services/accounts/AccountDevice.h"
#include "support/DriverProcess.h"

namespace spades::accounttest {
namespace {

using testsupport::DriverProcess;
using Json = nlohmann::ordered_json;

constexpr auto kAfterSplash = "advance 3";
// Past the fade of a screen, and the answers of the server it asked.
constexpr auto kSettle = "advance 1.5";
constexpr auto kEmail = "ann@example.com";
constexpr auto kNewPassword = "Hearts-pw-0815";
// Under the first-hand board rule, seed 14 ends the first hand 100 to 30 for the player's side, with the
// player's cards played by the countdown.
constexpr auto kWinningSeed = "seed 14";
constexpr int kLongestGameSeconds = 1500;
// Long enough for the device watch to see that the account was claimed elsewhere.
constexpr auto kWatchSees = "advance 5";

Json Look(DriverProcess& driver) {
    const auto look = driver.Send("look");
    return look ? *look : Json();
}

Json Seen(const Json& look, const std::string& name) {
    Json found;
    for (const Json& object : look["objects"]) {
        const std::string path = object["path"];
        if (path == name || path.ends_with("/" + name)) {
            found = object;
        }
    }
    return found;
}

std::string TextOf(const Json& look, const std::string& name) {
    const Json seen = Seen(look, name);
    return seen.is_null() ? "(not shown)" : seen.value("text", "");
}

// The text of `name` in the row laid out in `slot`.
std::string TextIn(const Json& look, const std::string& slot, const std::string& name) {
    for (const Json& object : look["objects"]) {
        const std::string path = object["path"];
        if (path.find("/" + slot + "/") != std::string::npos && path.ends_with("/" + name)) {
            return object.value("text", "");
        }
    }
    return "(not shown)";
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

// The newest popup's title and message, as shown; empty when none shows.
std::pair<std::string, std::string> ShownPopup(DriverProcess& driver) {
    const Json look = Look(driver);
    const std::string title = TextOf(look, "Panel/Title");
    const std::string message = TextOf(look, "Panel/Message");
    return {title == "(not shown)" ? "" : title, message == "(not shown)" ? "" : message};
}

::testing::AssertionResult AnswerYes(DriverProcess& driver) {
    return Steps(driver, {"advance 0.5", "tap Yes", kSettle});
}

std::string Coins(DriverProcess& driver) {
    return TextOf(Look(driver), "MainMenu/Coins");
}

// No password in any file of the device's data folder (its analytics included) or in its log.
void ExpectNoPasswordKept(DriverProcess& driver, const std::vector<std::string>& passwords) {
    const std::string log = driver.ErrorOutput();
    for (const std::string& password : passwords) {
        EXPECT_EQ(log.find(password), std::string::npos) << "the log holds a password";
        for (const auto& file : fs::recursive_directory_iterator(driver.DataFolder())) {
            if (file.is_regular_file()) {
                EXPECT_EQ(ReadAll(file.path()).find(password), std::string::npos) << file.path();
            }
        }
    }
}

class AccountJourney : public AccountTest {
protected:
    // The game on a device's folder, past its start and the first-run notice.
    std::unique_ptr<DriverProcess> Start(const char* device) {
        auto driver = std::make_unique<DriverProcess>(std::vector<std::string>{"--server", server->Url()},
                                                      DeviceFolder(device));
        EXPECT_TRUE(Steps(*driver, {kAfterSplash}));
        if (!Seen(Look(*driver), "PushNotificationInfoAndroid").is_null()) {
            EXPECT_TRUE(Steps(*driver, {"tap Close", kSettle}));
        }
        return driver;
    }

    // Registers Ann from the registration screen and closes the success popup.
    ::testing::AssertionResult RegisterAnn(DriverProcess& driver) {
        if (auto steps =
                Steps(driver,
                      {"open RegisterScreen", kSettle, "clear displayNameInput", "type displayNameInput Ann",
                       "type locationInput Oslo", std::string("type emailInput ") + kEmail,
                       std::string("type passwordInput ") + kPassword, "tap Register", kSettle});
            !steps) {
            return steps;
        }
        if (const auto popup = ShownPopup(driver); popup.second != "Your account has been created!") {
            return ::testing::AssertionFailure()
                   << "the registration showed " << popup.first << " / " << popup.second << "\n"
                   << driver.ErrorOutput();
        }
        return AnswerYes(driver);
    }

    // Signs in from the login screen with the password given, leaving the answer's popup open.
    ::testing::AssertionResult LogIn(DriverProcess& driver, const std::string& password) {
        return Steps(driver, {"open LoginScreen", kSettle, std::string("type emailInput ") + kEmail,
                              "type passwordInput " + password, "tap LoginScreen/Login", kSettle});
    }

    // Plays the seeded game through to its summary, where the win has been paid.
    ::testing::AssertionResult PlayToTheSummary(DriverProcess& driver) {
        if (auto steps = Steps(
                driver, {"tap Options", kSettle, "tap Rules", kSettle, "set firstHandBoard on",
                         "tap HouseRulesMenu/Close", kSettle, "tap OptionsMenu/Close", kSettle, kWinningSeed,
                         "tap SinglePlayer", "advance 3", "tap HouseRulesViewer/Panel/Close", "advance 0.7"});
            !steps) {
            return steps;
        }
        for (int second = 0; second < kLongestGameSeconds; second += 10) {
            if (auto steps = Steps(driver, {"advance 10"}); !steps) {
                return steps;
            }
            if (TextOf(Look(driver), "Results/Panel/header") == "Game Summary") {
                return ::testing::AssertionSuccess();
            }
        }
        return ::testing::AssertionFailure() << "no game over\n" << driver.ErrorOutput();
    }

    ::testing::AssertionResult WinAGame(DriverProcess& driver) {
        if (auto played = PlayToTheSummary(driver); !played) {
            return played;
        }
        return Steps(driver, {"tap Results/Panel/Close", kSettle, "tap No", "advance 3"});
    }

    // The player's wins as each of the three tabs of the boards shows them.
    std::vector<std::string> WinsOnTheBoards(DriverProcess& driver) {
        std::vector<std::string> wins;
        EXPECT_TRUE(Steps(driver, {"tap Leaderboards", kSettle}));
        for (const char* tab : {"Daily", "Weekly", "Monthly"}) {
            EXPECT_TRUE(Steps(driver, {std::string("tap ") + tab, kSettle}));
            const Json look = Look(driver);
            wins.push_back(TextIn(look, "leader", "displayName") + " " + TextOf(look, "playerWins"));
        }
        EXPECT_TRUE(Steps(driver, {"tap LeaderboardsMenu/Close", kSettle}));
        return wins;
    }

    // The account's profile as the server keeps it, read with the account's own sign-in.
    Json StoredProfile(const std::string& password) {
        const server::testing::TestClient client({.port = server->Port()});
        const auto signIn = client.Post("/auth/sign-in", {{"email", kEmail}, {"password", password}});
        if (signIn.status != 200) {
            return {};
        }
        return client
            .Get("/db/users/" + signIn.json["user"]["userId"].get<std::string>(), signIn.json["token"])
            .json["data"];
    }
};

TEST_F(AccountJourney, AWinIsFoundOnTheSecondDeviceWhileTheFirstIsSignedOutAndAfterARestartOfBoth) {
    const std::vector<std::string> onTheBoards(3, "Ann Wins: 1");
    {
        auto phone = Start("phone");
        ASSERT_TRUE(RegisterAnn(*phone));
        EXPECT_EQ(Coins(*phone), "1,000") << "the registration's gift";
        ASSERT_TRUE(WinAGame(*phone));
        EXPECT_EQ(Coins(*phone), "1,200");

        auto tablet = Start("tablet");
        ASSERT_TRUE(LogIn(*tablet, kPassword));
        EXPECT_EQ(ShownPopup(*tablet).second, "You've logged in successfully.");
        ASSERT_TRUE(AnswerYes(*tablet));
        ASSERT_TRUE(Steps(*tablet, {"advance 3"}));
        EXPECT_EQ(Coins(*tablet), "1,200") << "the win came with the account";
        EXPECT_EQ(WinsOnTheBoards(*tablet), onTheBoards);

        ASSERT_TRUE(Steps(*phone, {kWatchSees}));
        const auto told = ShownPopup(*phone);
        EXPECT_EQ(told.second, "You were logged out from this device.")
            << "the phone is told that the account went to another device";
        ASSERT_TRUE(AnswerYes(*phone));
        ASSERT_TRUE(Steps(*phone, {"advance 3"}));
        EXPECT_EQ(Coins(*phone), "0") << "the phone is signed out";
        ExpectNoPasswordKept(*phone, {kPassword});
        ExpectNoPasswordKept(*tablet, {kPassword});
        EXPECT_EQ(phone->Quit(), 0);
        EXPECT_EQ(tablet->Quit(), 0);
    }
    RestartServer();
    auto tablet = Start("tablet");
    ASSERT_TRUE(Steps(*tablet, {"advance 3"}));
    EXPECT_EQ(Coins(*tablet), "1,200") << "after a restart of game and server";
    EXPECT_EQ(WinsOnTheBoards(*tablet), onTheBoards);
    auto phone = Start("phone");
    EXPECT_EQ(Coins(*phone), "0") << "the phone stays signed out";
    EXPECT_EQ(StoredProfile(kPassword).value("Coins", 0), 1200);
}

TEST_F(AccountJourney, AForgottenPasswordIsResetByTheMailedLinkAndOnlyTheNewOneSignsIn) {
    auto phone = Start("phone");
    ASSERT_TRUE(RegisterAnn(*phone));
    ASSERT_TRUE(Steps(*phone, {"logout", kSettle}));
    ASSERT_TRUE(AnswerYes(*phone));

    ASSERT_TRUE(Steps(*phone, {"open LoginScreen", kSettle, std::string("type emailInput ") + kEmail,
                               "tap ForgotPassword", kSettle}));
    EXPECT_EQ(ShownPopup(*phone).first, "SUCCESS!") << ShownPopup(*phone).second;
    ASSERT_TRUE(AnswerYes(*phone));
    std::vector<fs::path> mails;
    for (const auto& file : fs::directory_iterator(server->DataDir() / "outbox")) {
        mails.push_back(file.path());
    }
    ASSERT_EQ(mails.size(), 1u) << "one mail in the server's outbox";
    std::smatch link;
    const std::string mail = ReadAll(mails[0]);
    ASSERT_TRUE(std::regex_search(mail, link, std::regex(server->Url() + "(/[^\\s]+)"))) << mail;
    const std::string page = link[1];

    // The player follows the link and sets the new password on its page, as a browser would post it.
    const server::testing::TestClient browser({.port = server->Port()});
    const auto form = browser.Get(page);
    EXPECT_EQ(form.status, 200);
    EXPECT_NE(form.body.find("name=\"password\""), std::string::npos) << form.body;
    const std::string fields = std::string("password=") + kNewPassword + "&confirm=" + kNewPassword;
    const auto changed = browser.Send("POST", page, fields, "", "application/x-www-form-urlencoded");
    EXPECT_EQ(changed.status, 200) << changed.body;
    EXPECT_EQ(browser.Send("POST", page, fields, "", "application/x-www-form-urlencoded").status, 410)
        << "the link is spent";

    ASSERT_TRUE(Steps(*phone, {"tap LoginScreen/Close", kSettle}));
    ASSERT_TRUE(LogIn(*phone, kPassword));
    EXPECT_EQ(ShownPopup(*phone).second, "Unrecognized email or password.\nPlease try again.");
    ASSERT_TRUE(AnswerYes(*phone));
    ASSERT_TRUE(Steps(*phone, {"clear passwordInput", std::string("type passwordInput ") + kNewPassword,
                               "tap LoginScreen/Login", kSettle}));
    EXPECT_EQ(ShownPopup(*phone).second, "You've logged in successfully.");
    ASSERT_TRUE(AnswerYes(*phone));
    ASSERT_TRUE(Steps(*phone, {"advance 3"}));
    EXPECT_EQ(Coins(*phone), "1,000") << "the account's profile came back";
    ExpectNoPasswordKept(*phone, {kPassword, kNewPassword});
}

enum class Failure { ServerDies, GameKilled };
enum class Step { SignIn, Win, Upload, LogOut };

struct FailureCase {
    const char* name;
    Failure failure;
    Step step;
};

std::string CaseName(const ::testing::TestParamInfo<FailureCase>& info) {
    return info.param.name;
}

// The server dies before a step begins, or the game is killed in the frame that sets it off.
class AccountUnderFailure : public AccountJourney, public ::testing::WithParamInterface<FailureCase> {
protected:
    // Runs the step up to the command that sets it off; the win runs to the game's summary.
    ::testing::AssertionResult BeginStep(DriverProcess& driver, Step step) {
        switch (step) {
            case Step::SignIn:
                return Steps(driver,
                             {"open LoginScreen", kSettle, std::string("type emailInput ") + kEmail,
                              std::string("type passwordInput ") + kPassword, "tap LoginScreen/Login"});
            case Step::Win:
                return PlayToTheSummary(driver);
            case Step::Upload:
                return Steps(driver, {"tap Options", kSettle, "tap Profile", kSettle, "type nameInput ie",
                                      "tap playerName_Text", "advance 0.5", "tap Close"});
            case Step::LogOut:
                return Steps(driver, {"logout"});
        }
        return ::testing::AssertionFailure() << "no such step";
    }

    // What the player does on with the server away: each answer shown is taken, and a log-out whose upload
    // failed goes ahead.
    void GoOnWithoutTheServer(DriverProcess& driver, Step step) {
        ASSERT_TRUE(Steps(driver, {kSettle, "advance 3"}));
        switch (step) {
            case Step::SignIn:
                EXPECT_NE(ShownPopup(driver).second, "You've logged in successfully.");
                ASSERT_TRUE(AnswerYes(driver));
                ASSERT_TRUE(Steps(driver, {"tap LoginScreen/Close", kSettle}));
                break;
            case Step::Win:
                ASSERT_TRUE(Steps(driver, {"tap Results/Panel/Close", kSettle, "tap No", "advance 3"}));
                EXPECT_EQ(Coins(driver), "1,200") << "the win is paid with the server away";
                break;
            case Step::Upload:
                ASSERT_TRUE(Steps(driver, {"tap OptionsMenu/Close", kSettle}));
                break;
            case Step::LogOut:
                EXPECT_FALSE(ShownPopup(driver).first.empty()) << "the player is told the upload failed";
                ASSERT_TRUE(AnswerYes(driver));
                EXPECT_EQ(ShownPopup(driver).second, "You've successfully logged off.");
                ASSERT_TRUE(AnswerYes(driver));
                EXPECT_EQ(Coins(driver), "0") << "logged out anyway";
                break;
        }
    }
};

TEST_P(AccountUnderFailure, NothingHangsAndNothingAcknowledgedOrPaidIsLost) {
    const FailureCase failure = GetParam();
    auto phone = Start("phone");
    ASSERT_TRUE(RegisterAnn(*phone));
    if (failure.step == Step::SignIn) {
        ASSERT_TRUE(Steps(*phone, {"logout", kSettle}));
        ASSERT_TRUE(AnswerYes(*phone));
    }
    if (failure.failure == Failure::ServerDies) {
        server->Stop(SIGKILL);
    }
    ASSERT_TRUE(BeginStep(*phone, failure.step)) << "every command is answered";
    if (failure.failure == Failure::GameKilled) {
        phone->Kill();
        phone.reset();
        phone = Start("phone");
    } else {
        GoOnWithoutTheServer(*phone, failure.step);
        RestartServer();
    }
    ASSERT_TRUE(Steps(*phone, {"advance 5"})) << "the game goes on with the server back";

    const bool wonOnTheAccount = failure.step == Step::Win;
    if (Coins(*phone) == "0") {
        ASSERT_TRUE(LogIn(*phone, kPassword));
        EXPECT_EQ(ShownPopup(*phone).second, "You've logged in successfully.");
        ASSERT_TRUE(AnswerYes(*phone));
        ASSERT_TRUE(Steps(*phone, {"advance 3"}));
    }
    EXPECT_EQ(Coins(*phone), wonOnTheAccount ? "1,200" : "1,000");
    const Json stored = StoredProfile(kPassword);
    EXPECT_EQ(stored.value("Coins", 0), wonOnTheAccount ? 1200 : 1000) << stored.dump();
    if (failure.step == Step::Upload) {
        EXPECT_EQ(stored.value("display_name", ""), "Annie") << "the profile's edit reached the account";
    }
    if (wonOnTheAccount) {
        EXPECT_EQ(WinsOnTheBoards(*phone), std::vector<std::string>(3, "Ann Wins: 1"));
    }
    ExpectNoPasswordKept(*phone, {kPassword});
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, AccountUnderFailure,
    ::testing::Values(FailureCase{"ServerDiesAtSignIn", Failure::ServerDies, Step::SignIn},
                      FailureCase{"ServerDiesBeforeAWin", Failure::ServerDies, Step::Win},
                      FailureCase{"ServerDiesBeforeAnUpload", Failure::ServerDies, Step::Upload},
                      FailureCase{"ServerDiesBeforeALogOut", Failure::ServerDies, Step::LogOut},
                      FailureCase{"GameKilledAtSignIn", Failure::GameKilled, Step::SignIn},
                      FailureCase{"GameKilledAtTheWinsSummary", Failure::GameKilled, Step::Win},
                      FailureCase{"GameKilledAtAnUpload", Failure::GameKilled, Step::Upload},
                      FailureCase{"GameKilledAtALogOut", Failure::GameKilled, Step::LogOut}),
    CaseName);

}  // namespace
}  // namespace spades::accounttest
