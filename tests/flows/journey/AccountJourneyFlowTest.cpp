// A player's account from end to end, each device a spades-driver of its own against the real server on
// loopback: the registration and a won game found on a second device while the first is signed out, the
// reset of a forgotten password by its mailed link, a day and a week rolling over with their prizes, the
// social and games-platform sign-ins, and the server dying or the game being killed on the way, with no
// password kept anywhere on a device.

#include <atomic>
#include <csignal>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/support/TestClient.h"
#include "services/accounts/AccountDevice.h"
#include "support/DriverLook.h"
#include "support/DriverProcess.h"
#include "support/DriverSteps.h"

namespace spades::accounttest {
namespace {

using testsupport::Look;
using testsupport::Seen;

using testsupport::DriverProcess;
using testsupport::Steps;
using Json = nlohmann::ordered_json;

constexpr auto kAfterSplash = "advance 3";
// Past the fade of a screen, and the answers of the server it asked.
constexpr auto kSettle = "advance 1.5";
constexpr auto kEmail = "ann@example.com";
// Only letters, digits and hyphens, so the password goes into the reset page's form body without
// percent-encoding and into a driver command without being split at a space.
constexpr auto kNewPassword = "Hearts-pw-0815";
// Under the first-hand board rule, seed 14 ends the first hand 100 to 30 for the player's side, with the
// player's cards played by the countdown.
constexpr auto kWinningSeed = "seed 14";
// Counted in the seconds asked of "advance", not on the wall clock. PlayToTheSummary goes in tens,
// so it looks at the screen at most 150 times before it gives up.
constexpr int kLongestGameSeconds = 1500;
// Until the device watch has seen that the account was claimed elsewhere and a popup says so. The claim
// reaches the device over its document socket, in real time, so the wait runs enough frames for a busy
// machine rather than a fixed few.
constexpr auto kWatchSees = "until 30 Panel/Message";

// Keeps two cases apart: an object that isn't on the screen gives "(not shown)", while one that is
// there without a text gives an empty string. A failed comparison therefore says which of the two
// happened.
std::string TextOf(const Json& look, const std::string& name) {
    const Json seen = Seen(look, name);
    return seen.is_null() ? "(not shown)" : seen.value("text", "");
}

// The text of `name` in the row laid out in `slot`.
std::string TextIn(const Json& look, const std::string& slot, const std::string& name) {
    return testsupport::TextIn(look, slot, name, testsupport::kNotShown);
}

// The newest popup's title and message, as shown; empty when none shows.
std::pair<std::string, std::string> ShownPopup(DriverProcess& driver) {
    // Title and message come from one look, so they belong to the same moment even if a popup
    // opens or closes afterwards.
    const Json look = Look(driver);
    const std::string title = TextOf(look, "Panel/Title");
    const std::string message = TextOf(look, "Panel/Message");
    // The marker for a missing object becomes an empty string here, which lets callers test with
    // empty() whether a popup shows.
    return {title == "(not shown)" ? "" : title, message == "(not shown)" ? "" : message};
}

::testing::AssertionResult AnswerYes(DriverProcess& driver) {
    // Yes is also the button of popups that only report something, such as a successful
    // registration, so this closes those as well as answering questions.
    return Steps(driver, {"advance 0.5", "tap Yes", kSettle});
}

// The amount as the main menu prints it, with its thousands separator, so expectations are texts
// such as "1,200". The menu has to be on the screen: with another one there the result is "(not
// shown)", which also differs from the "0" of a signed-out player.
std::string Coins(DriverProcess& driver) {
    return TextOf(Look(driver), "MainMenu/Coins");
}

// No password in any file of the device's data folder (its analytics included) or in its log.
void ExpectNoPasswordKept(DriverProcess& driver, const std::vector<std::string>& passwords) {
    const std::string log = driver.ErrorOutput();
    for (const std::string& password : passwords) {
        EXPECT_EQ(log.find(password), std::string::npos) << "the log holds a password";
        // EXPECT rather than ASSERT keeps the walk going after a hit, so one run reports each file
        // that holds a password, by its path.
        for (const auto& file : fs::recursive_directory_iterator(driver.DataFolder())) {
            if (file.is_regular_file()) {
                EXPECT_EQ(ReadAll(file.path()).find(password), std::string::npos) << file.path();
            }
        }
    }
}

// The game's time source, on loopback: every request is answered with the date it is set to, so that a
// run can begin on any day.
class TimeSource {
public:
    explicit TimeSource(std::string date) : date(std::move(date)) {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port is left at zero by the braces above, which lets the system pick a free one.
        // Tests running side by side then don't collide on a fixed number.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // Listening starts before the constructor returns, so a game given the URL at once can
        // connect even if the thread hasn't reached its first poll. getsockname then tells which
        // port was picked.
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(listener, 8) == 0 &&
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            port = ntohs(address.sin_port);
        }
        // Started last, because Serve uses the listener, and the thread must not run before the
        // descriptor is set.
        serving = std::thread([this] { Serve(); });
    }
    // The order matters: the flag ends the loop, join waits until the thread is out of it, and
    // only then is the listener closed. Closing first would pull the descriptor from under a poll
    // or accept still using it.
    ~TimeSource() {
        stopping = true;
        serving.join();
        close(listener);
    }
    // The serving thread holds a pointer to this object, so it has to stay where it was built.
    // Declaring the copy constructor deleted also keeps the compiler from supplying a move.
    TimeSource(const TimeSource&) = delete;

    // May be called while the thread is serving. The new date goes out with the next answer that
    // is put together; one already built keeps the old date.
    void Set(std::string newDate) {
        const std::lock_guard lock(guard);
        date = std::move(newDate);
    }
    // Needs no lock: the port is written before the thread starts and doesn't change afterwards.
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

private:
    // Bounds how long an idle server takes to notice the stopping flag, and so how long the
    // destructor waits for it, without spinning in between.
    static constexpr int kPollMillis = 20;

    void Serve() {
        while (!stopping) {
            pollfd waiting{listener, POLLIN, 0};
            // Zero is a timeout and a negative result an error; both go back to the loop's
            // condition, where stopping is checked again.
            if (poll(&waiting, 1, kPollMillis) <= 0) {
                continue;
            }
            const int client = accept(listener, nullptr, nullptr);
            if (client < 0) {
                continue;
            }
            char request[4096];
            // The content is ignored, since every path gets the same answer, but it has to be
            // read: closing a TCP socket with unread data can reset the connection and lose the
            // answer on its way.
            [[maybe_unused]] const ssize_t got = read(client, request, sizeof request);
            std::string answer;
            {
                // Held only while the answer is put together, not during the write, so Set doesn't
                // wait for a slow client.
                const std::lock_guard lock(guard);
                answer =
                    "HTTP/1.1 200 OK\r\nDate: " + date + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            }
            [[maybe_unused]] const ssize_t sent = write(client, answer.data(), answer.size());
            close(client);
        }
    }

    std::mutex guard;
    std::string date;
    int listener = -1;
    std::uint16_t port = 0;
    // Atomic because the destructor sets it on the test's thread while Serve reads it on its own,
    // outside the lock that covers the date.
    std::atomic<bool> stopping = false;
    std::thread serving;
};

class AccountJourney : public AccountTest {
protected:
    // The game on a device's folder, past its start and the first-run notice.
    std::unique_ptr<DriverProcess> Start(const char* device, std::vector<std::string> options = {}) {
        // The server's address is asked for at each start, so a game started after RestartServer
        // gets the address then in force. It goes in front of the caller's options, giving for
        // example --server, the URL, --settings, the path.
        options.insert(options.begin(), {"--server", server->Url()});
        // The device's name picks the folder, so a second Start with the same name carries on with
        // what the first one left there. That is how the tests restart a game.
        auto driver = std::make_unique<DriverProcess>(std::move(options), DeviceFolder(device));
        // EXPECT, because an ASSERT can only return from a void function. The driver is handed
        // back even after a failed step.
        EXPECT_TRUE(Steps(*driver, {kAfterSplash}));
        // A device that has already run may start without the notice, so Close is tapped only when
        // it is there.
        if (!Seen(Look(*driver), "PushNotificationInfoAndroid").is_null()) {
            EXPECT_TRUE(Steps(*driver, {"tap Close", kSettle}));
        }
        return driver;
    }

    // Registers Ann from the registration screen and closes the success popup.
    ::testing::AssertionResult RegisterAnn(DriverProcess& driver) {
        // Typing adds to what a field already holds, so the display name is cleared before "Ann"
        // goes in. A failed step is returned as it stands, so that the caller's ASSERT_TRUE prints
        // its message.
        if (auto steps =
                Steps(driver,
                      {"open RegisterScreen", kSettle, "clear displayNameInput", "type displayNameInput Ann",
                       "type locationInput Oslo", std::string("type emailInput ") + kEmail,
                       std::string("type passwordInput ") + kPassword, "tap Register", kSettle});
            !steps) {
            return steps;
        }
        // The steps succeed even when the server refuses the registration, as they only tap and
        // type. The popup's message is what tells the two apart.
        if (const auto popup = ShownPopup(driver); popup.second != "Your account has been created!") {
            return ::testing::AssertionFailure()
                   << "the registration showed " << popup.first << " / " << popup.second << "\n"
                   << driver.ErrorOutput();
        }
        return AnswerYes(driver);
    }

    // Signs in from the login screen with the password given, leaving the answer's popup open.
    ::testing::AssertionResult LogIn(DriverProcess& driver, const std::string& password) {
        // Types without clearing, so it counts on empty fields. A second try on a screen still
        // open has to clear the password field itself, as the reset test does.
        return Steps(driver, {"open LoginScreen", kSettle, std::string("type emailInput ") + kEmail,
                              "type passwordInput " + password, "tap LoginScreen/Login", kSettle});
    }

    // Plays the seeded game through to its summary, where the win has been paid.
    ::testing::AssertionResult PlayToTheSummary(DriverProcess& driver) {
        // The rule is switched on through the menus and the seed set before SinglePlayer is
        // tapped, since the outcome described at kWinningSeed depends on both being in place when
        // the cards are dealt.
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
            // During play the header isn't on the screen, or reads otherwise, and the loop goes
            // on. Looking only every ten seconds is enough because the summary stays open until it
            // is closed.
            if (TextOf(Look(driver), "Results/Panel/header") == "Game Summary") {
                return ::testing::AssertionSuccess();
            }
        }
        return ::testing::AssertionFailure() << "no game over\n" << driver.ErrorOutput();
    }

    ::testing::AssertionResult WinAGame(DriverProcess& driver) {
        // Stopping at the summary is a method of its own because the failure cases kill the game
        // or go on without the server from exactly there.
        if (auto played = PlayToTheSummary(driver); !played) {
            return played;
        }
        // Closing the summary brings up a question, which No answers, before the main menu with
        // its coins is back.
        return Steps(driver, {"tap Results/Panel/Close", kSettle, "tap No", "advance 3"});
    }

    // The player's wins as each of the three tabs of the boards shows them.
    std::vector<std::string> WinsOnTheBoards(DriverProcess& driver) {
        // Goes from the main menu to the boards and back. Each entry joins the leading row's name
        // and the wins shown, so "Ann" and "Wins: 1" give "Ann Wins: 1", in the order daily,
        // weekly, monthly.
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
        // Asks the server directly instead of through a game, so the result can't come from
        // something a device has stored. The client is made anew each time with the server's
        // present port, and a refused sign-in gives a null value.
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
        // The block ends both games before the server is restarted, so that what shows up
        // afterwards comes from the devices' folders and the server's stored data, not from a
        // process still running.
        auto phone = Start("phone");
        ASSERT_TRUE(RegisterAnn(*phone));
        EXPECT_EQ(Coins(*phone), "1,000") << "the registration's gift";
        ASSERT_TRUE(WinAGame(*phone));
        // The gift of 1,000 and 200 for the win.
        EXPECT_EQ(Coins(*phone), "1,200");

        auto tablet = Start("tablet");
        ASSERT_TRUE(LogIn(*tablet, kPassword));
        EXPECT_EQ(ShownPopup(*tablet).second, "You've logged in successfully.");
        ASSERT_TRUE(AnswerYes(*tablet));
        ASSERT_TRUE(Steps(*tablet, {"advance 3"}));
        EXPECT_EQ(Coins(*tablet), "1,200") << "the win came with the account";
        EXPECT_EQ(WinsOnTheBoards(*tablet), onTheBoards);

        // Only the tablet's sign-in takes the account from the phone, so this wait comes after it.
        // Nothing is tapped on the phone in between: the news has to reach it unasked.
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
    // No sign-in follows this start. The coins can show only if the tablet kept its session over
    // the restart.
    auto tablet = Start("tablet");
    ASSERT_TRUE(Steps(*tablet, {"advance 3"}));
    EXPECT_EQ(Coins(*tablet), "1,200") << "after a restart of game and server";
    EXPECT_EQ(WinsOnTheBoards(*tablet), onTheBoards);
    auto phone = Start("phone");
    EXPECT_EQ(Coins(*phone), "0") << "the phone stays signed out";
    // The stored profile holds a plain number where the menu shows "1,200".
    EXPECT_EQ(StoredProfile(kPassword).value("Coins", 0), 1200);
}

TEST_F(AccountJourney, AForgottenPasswordIsResetByTheMailedLinkAndOnlyTheNewOneSignsIn) {
    auto phone = Start("phone");
    ASSERT_TRUE(RegisterAnn(*phone));
    // The reset is asked for by a player who is signed out, as someone who has forgotten the
    // password would be.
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
    // Exactly one, which also shows that the registration before it left no mail of its own in the
    // outbox.
    ASSERT_EQ(mails.size(), 1u) << "one mail in the server's outbox";
    std::smatch link;
    const std::string mail = ReadAll(mails[0]);
    // The group catches what follows the server's address up to the next white space. Only this
    // path is kept, because the test client is given the port separately. The mail is held in a
    // named string since the match points into it.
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
    // The very same request a second time, so the different status can come only from the first
    // one having used the link up.
    EXPECT_EQ(browser.Send("POST", page, fields, "", "application/x-www-form-urlencoded").status, 410)
        << "the link is spent";

    // The login screen is still open from the reset request, with the address typed in. LogIn
    // opens a new one and types the address again, so this one is closed first.
    ASSERT_TRUE(Steps(*phone, {"tap LoginScreen/Close", kSettle}));
    ASSERT_TRUE(LogIn(*phone, kPassword));
    EXPECT_EQ(ShownPopup(*phone).second, "Unrecognized email or password.\nPlease try again.");
    ASSERT_TRUE(AnswerYes(*phone));
    // After the refusal the screen stays open with the address in place, so only the password is
    // replaced.
    ASSERT_TRUE(Steps(*phone, {"clear passwordInput", std::string("type passwordInput ") + kNewPassword,
                               "tap LoginScreen/Login", kSettle}));
    EXPECT_EQ(ShownPopup(*phone).second, "You've logged in successfully.");
    ASSERT_TRUE(AnswerYes(*phone));
    ASSERT_TRUE(Steps(*phone, {"advance 3"}));
    EXPECT_EQ(Coins(*phone), "1,000") << "the account's profile came back";
    ExpectNoPasswordKept(*phone, {kPassword, kNewPassword});
    // The server's whole data folder is searched, the mail in its outbox included, for the old
    // password as well as the new one.
    for (const auto& file : fs::recursive_directory_iterator(server->DataDir())) {
        for (const char* password : {kPassword, kNewPassword}) {
            EXPECT_EQ(ReadAll(file.path()).find(password), std::string::npos)
                << "the server keeps " << file.path();
        }
    }
}

// The prizes that the game reports it settled, as board and table, in order.
std::vector<std::string> SettledPrizes(const fs::path& dataFolder) {
    std::vector<std::string> prizes;
    std::ifstream in(dataFolder / "analytics-custom.jsonl");
    for (std::string line; std::getline(in, line);) {
        // With exceptions off, a line that isn't valid JSON gives a discarded value, which is no
        // object and is passed over. A file that doesn't exist yields no lines and so an empty
        // list.
        const Json event = Json::parse(line, nullptr, false);
        if (event.is_object() && event.value("event", "") == "leaderboard") {
            const Json& parameters = event["parameters"];
            // An event of type "Daily" with the reward "Desert Rose" becomes "Daily Desert Rose".
            prizes.push_back(parameters.value("leaderboardType", "") + " " +
                             parameters.value("leaderboardRewardCollected", ""));
        }
    }
    return prizes;
}

// Repeated ids are kept, so that a caller can count them and notice a table granted twice. A
// profile without tables gives an empty list.
std::vector<std::string> TableIds(const Json& profile) {
    std::vector<std::string> ids;
    for (const Json& table : profile.value("tables", Json::array())) {
        ids.push_back(table.value("id", ""));
    }
    return ids;
}

TEST_F(AccountJourney, ADayAndAWeekRollingOverGrantTheirPrizeTablesForTheStandingOnce) {
    using namespace std::chrono;
    // A Wednesday, and the Wednesday after: a new day and a new week in the same month.
    constexpr sys_days kWonOn = 2026y / December / 16;
    TimeSource clock("Wed, 16 Dec 2026 12:00:00 GMT");
    const fs::path settings = folder / "settings.json";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // a game reads it.
    std::ofstream(settings) << Json{{"timeSource", clock.Url()}}.dump();
    const std::vector<std::string> options{"--settings", settings.string()};
    {
        auto phone = Start("phone", options);
        ASSERT_TRUE(RegisterAnn(*phone));
        ASSERT_TRUE(WinAGame(*phone));
        EXPECT_EQ(phone->Quit(), 0);
    }
    // Bea won three games that day, so Ann ends the day and the week second.
    const server::testing::TestClient client({.port = server->Port()});
    const auto bea = server::testing::Register(client, "bea@example.com");
    for (const std::string& document :
         {"/db/daily_leaderboard/" + CloudLeaderboard::GetYearMonthDayCombined(kWonOn),
          "/db/weekly_leaderboard/" + CloudLeaderboard::GetYearWeekCombined(kWonOn)}) {
        const auto stored = client.Get(document, bea.token);
        ASSERT_EQ(stored.status, 200) << stored.body;
        // Ann's win is already on the board, so Bea is added to the stored list instead of
        // replacing it. With three wins to Ann's one, sorting puts Bea first.
        Json players = stored.json["data"].value("players", Json::array());
        ASSERT_EQ(players.size(), 1u) << document << " holds Ann's win";
        LeaderboardPlayerInfo entry;
        entry.UserId = bea.userId;
        entry.DisplayName = "Bea";
        entry.Location = "Lisbon";
        entry.Wins = 3;
        players.push_back(entry.ToDictionary());
        CloudLeaderboard::InserstionSort(players);
        // Sends back the version read a moment ago with the changed list, so the write refers to
        // the state of the document it was built from.
        const auto written = client.Send(
            "PUT", document,
            Json{{"data", {{"players", players}}}, {"ifVersion", stored.json["version"]}}.dump(), bea.token);
        ASSERT_EQ(written.status, 200) << written.body;
    }

    // Moved while no game is running, so the phone meets the new date at its next start. The month
    // is still December, which is why two prizes are expected below and none for the monthly
    // board.
    clock.Set("Wed, 23 Dec 2026 12:00:00 GMT");
    const std::vector<std::string> secondsPrizes{"Daily Desert Rose", "Weekly Midnight Blue"};
    for (int start = 1; start <= 2; ++start) {
        auto phone = Start("phone", options);
        ASSERT_TRUE(Steps(*phone, {"advance 5"}));
        // The events of the first start are still in the file at the second. The same two entries
        // both times therefore mean that the second start settled nothing again; a repeated grant
        // would lengthen the list.
        EXPECT_EQ(SettledPrizes(phone->DataFolder()), secondsPrizes)
            << "start " << start << " of the new week";
        EXPECT_EQ(phone->Quit(), 0);
    }
    const auto tables = TableIds(StoredProfile(kPassword));
    for (const char* prize : {"Table12", "Table09"}) {
        EXPECT_EQ(std::ranges::count(tables, prize), 1) << prize << " is on the account once";
    }
    // The tables of the first place belong to Bea's standing and must not turn up on Ann's
    // account.
    for (const char* first : {"Table16", "Table13"}) {
        EXPECT_EQ(std::ranges::count(tables, first), 0) << "the first place's " << first;
    }
}

// The name that the profile screen shows, from the main menu and back; a player who isn't registered is
// asked to register instead.
std::string ProfileName(DriverProcess& driver) {
    // Has to begin at the main menu and returns there on both ways out, so calls can follow one
    // another. The look is taken while the profile is open and the name read from it after
    // closing.
    EXPECT_TRUE(Steps(driver, {"tap Options", kSettle, "tap Profile", kSettle}));
    const Json look = Look(driver);
    if (Seen(look, "ProfileMenu").is_null()) {
        EXPECT_TRUE(Steps(driver, {"tap No", kSettle, "tap OptionsMenu/Close", kSettle}));
        return "(not registered)";
    }
    EXPECT_TRUE(Steps(driver, {"tap ProfileMenu/Close", kSettle, "tap OptionsMenu/Close", kSettle}));
    return TextOf(look, "playerName_Text");
}

TEST_F(AccountJourney, ASocialSignInFindsItsAccountAgainAndOneThatGetsNoAnswerLeavesThePlayerSignedOut) {
    auto phone = Start("phone");
    ASSERT_TRUE(Steps(*phone, {"open LoginScreen", kSettle, "tap SocialLogin", kSettle, "advance 3"}));
    // The main menu's button being visible stands for the login screen having closed by itself
    // after the sign-in.
    EXPECT_FALSE(Seen(Look(*phone), "SinglePlayer").is_null()) << "every screen closed";
    // A name given to the social account, to find it by.
    ASSERT_TRUE(Steps(*phone, {"tap Options", kSettle, "tap Profile", kSettle, "clear nameInput",
                               "type nameInput Sol", "tap playerName_Text", "advance 0.5", "tap Close",
                               kSettle, "tap OptionsMenu/Close", kSettle, "logout", kSettle}));
    EXPECT_EQ(ShownPopup(*phone).second, "You've successfully logged off.");
    ASSERT_TRUE(AnswerYes(*phone));
    ASSERT_TRUE(Steps(*phone, {"advance 3"}));
    EXPECT_EQ(ProfileName(*phone), "(not registered)") << "logged out";

    ASSERT_TRUE(Steps(*phone, {"open LoginScreen", kSettle, "tap SocialLogin", kSettle, "advance 3"}));
    // The phone showed nobody registered just before, so the name has to come back with the
    // account. A newly made account wouldn't be called Sol.
    EXPECT_EQ(ProfileName(*phone), "Sol") << "the social identity signs in to its account again";

    ASSERT_TRUE(Steps(*phone, {"logout", kSettle}));
    ASSERT_TRUE(AnswerYes(*phone));
    // Killed only after the log-out has been confirmed, so that the sign-in is the one step that
    // meets a missing server.
    server->Stop(SIGKILL);
    ASSERT_TRUE(
        Steps(*phone, {"advance 3", "open LoginScreen", kSettle, "tap SocialLogin", kSettle, "advance 3"}))
        << "no hang with the server away";
    EXPECT_FALSE(Seen(Look(*phone), "SinglePlayer").is_null()) << "every screen closed";
    EXPECT_EQ(ProfileName(*phone), "(not registered)") << "still signed out";
}

TEST_F(AccountJourney, TheGamesPlatformLinksToTheSignedInAccountAndSignsBackInToItAfterALogOut) {
    const fs::path settings = folder / "settings.json";
    std::ofstream(settings) << Json{{"gamesPlatform", "on"}}.dump();
    const std::vector<std::string> withGamesPlatform{"--settings", settings.string()};
    {
        // Registers without a game, directly on the folder that the tablet's game will use. The
        // block closes this device before the game opens the same folder.
        Device tablet(server->Url(), DeviceFolder("tablet"), std::string(32, 't'));
        Register(tablet, "Ann", kEmail);
    }
    {
        auto game = Start("tablet", withGamesPlatform);
        ASSERT_TRUE(Steps(*game, {"advance 3"}));
        EXPECT_EQ(Coins(*game), "1,000");
        // A link that worked shows nothing on the screen, so here only the absence of the failure
        // message is checked. The start after the log-out then proves the link by using it.
        EXPECT_EQ(game->ErrorOutput().find("games-platform link failed"), std::string::npos)
            << game->ErrorOutput();
        ASSERT_TRUE(Steps(*game, {"logout", kSettle}));
        ASSERT_TRUE(AnswerYes(*game));
        EXPECT_EQ(Coins(*game), "0");
        EXPECT_EQ(game->Quit(), 0);
    }
    // Nobody types a password between the log-out and this start, so the coins can come back only
    // through the games platform.
    auto game = Start("tablet", withGamesPlatform);
    ASSERT_TRUE(Steps(*game, {"advance 3"}));
    EXPECT_EQ(Coins(*game), "1,000") << "the games platform signed the device in to Ann's account";
    EXPECT_EQ(ProfileName(*game), "Ann");
}

// The counterpart of the test above: without that setting a first start signs in to nothing, so a
// sign-in seen there is owed to the platform.
TEST_F(AccountJourney, AFreshDeviceWithoutTheGamesPlatformStartsSignedOut) {
    auto game = Start("phone");
    ASSERT_TRUE(Steps(*game, {"advance 3"}));
    EXPECT_EQ(ProfileName(*game), "(not registered)");
    EXPECT_EQ(game->ErrorOutput().find("signed in successfully"), std::string::npos) << game->ErrorOutput();
}

enum class Failure { ServerDies, GameKilled };
enum class Step { SignIn, Win, Upload, LogOut };

struct FailureCase {
    // Becomes part of the test's name through CaseName, so it must be unique among the cases and
    // made of letters, digits and underscores, as GoogleTest requires.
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
                // The same commands as LogIn but without the settling time at the end, so that a
                // kill right afterwards falls while the sign-in is under way.
                return Steps(driver,
                             {"open LoginScreen", kSettle, std::string("type emailInput ") + kEmail,
                              std::string("type passwordInput ") + kPassword, "tap LoginScreen/Login"});
            case Step::Win:
                return PlayToTheSummary(driver);
            case Step::Upload:
                // The name field already holds "Ann" and typing adds to it, so "ie" makes "Annie",
                // the name looked for on the account later.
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
                // Only a success is ruled out; the wording of the error is left open.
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
                // Two popups follow one another: the first reports the failed upload, and
                // answering Yes to it goes on with the log-out, which the second confirms.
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
    // A sign-in needs an account that exists and a phone that is signed out of it, so this case
    // logs out first, while the server is still there.
    if (failure.step == Step::SignIn) {
        ASSERT_TRUE(Steps(*phone, {"logout", kSettle}));
        ASSERT_TRUE(AnswerYes(*phone));
    }
    if (failure.failure == Failure::ServerDies) {
        server->Stop(SIGKILL);
    }
    ASSERT_TRUE(BeginStep(*phone, failure.step)) << "every command is answered";
    if (failure.failure == Failure::GameKilled) {
        // Kill gives the game no chance to save on its way out, unlike Quit. The old driver is let
        // go before the new one starts on the same folder.
        phone->Kill();
        phone.reset();
        phone = Start("phone");
    } else {
        GoOnWithoutTheServer(*phone, failure.step);
        RestartServer();
    }
    ASSERT_TRUE(Steps(*phone, {"advance 5"})) << "the game goes on with the server back";

    const bool wonOnTheAccount = failure.step == Step::Win;
    // Zero coins mean signed out. A kill during a sign-in or a log-out may fall before or after
    // the change, so both outcomes are accepted, and a signed-out player signs in by hand before
    // the account is checked.
    if (Coins(*phone) == "0") {
        ASSERT_TRUE(LogIn(*phone, kPassword));
        EXPECT_EQ(ShownPopup(*phone).second, "You've logged in successfully.");
        ASSERT_TRUE(AnswerYes(*phone));
        ASSERT_TRUE(Steps(*phone, {"advance 3"}));
    }
    EXPECT_EQ(Coins(*phone), wonOnTheAccount ? "1,200" : "1,000");
    const Json stored = StoredProfile(kPassword);
    // The screen and the server have to agree: 1,000 from the registration, or 1,200 with the win.
    // For a win made while the server was away, this shows that it was delivered after the
    // restart.
    EXPECT_EQ(stored.value("Coins", 0), wonOnTheAccount ? 1200 : 1000) << stored.dump();
    if (failure.step == Step::Upload) {
        EXPECT_EQ(stored.value("display_name", ""), "Annie") << "the profile's edit reached the account";
    }
    if (wonOnTheAccount) {
        // The coins and the boards are kept separately, so a win could reach one and miss the
        // other. One win on each board also shows that it wasn't counted twice.
        EXPECT_EQ(WinsOnTheBoards(*phone), std::vector<std::string>(3, "Ann Wins: 1"));
    }
    ExpectNoPasswordKept(*phone, {kPassword});
}

// Each of the four steps is paired with both failures, which makes eight cases. A new step needs
// both of its rows here and a branch in BeginStep and GoOnWithoutTheServer.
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
