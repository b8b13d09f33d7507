/*
 * Plays through the main menu in a running game: each test sends taps and time steps to a
 * DriverProcess, then judges the result by the visible objects in `look`, by the log and by the
 * analytics files in the data folder. The game's time is moved on with `advance`, so a tap that
 * opens or closes something is followed by one before the next look. Tests that prepare settings
 * or start the game twice bring their own TempFolder; the others use the folder that DriverProcess
 * provides. Checks on the menu often come down to whether `SinglePlayer` can be found, as it isn't
 * while another screen covers the menu.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/DriverLook.h"
#include "support/DriverProcess.h"

namespace {

using testsupport::DriverProcess;
using testsupport::Find;
using testsupport::Look;

constexpr auto kMenu = "CanvasUIRoot/DynamicObjects/MainMenu";
constexpr auto kExplainer = "CanvasUIRoot/DynamicObjects/PushNotificationInfoAndroid";
// Part of the log line that marks a push registration; the tests search the driver's error output
// for it.
constexpr auto kRegistered = "Received a registration token for push messages";
// Past the splash and the menu's first slide.
constexpr auto kPastStart = "advance 2.5";
// Past a screen's or a popup's way in or out.
constexpr auto kSettle = "advance 1.5";

// A file that doesn't exist gives an empty string, so the caller's search then fails with its own
// message instead of an exception.
std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sends a command that has to succeed. The ASSERT needs a void function and returns only from this
// helper: the test is marked as failed, but the caller goes on with its next step. The check of
// `answer` comes first in the condition so that a missing answer is never dereferenced.
void Send(DriverProcess& driver, const std::string& command) {
    const auto answer = driver.Send(command);
    ASSERT_TRUE(answer && (*answer)["ok"].get<bool>())
        << command << ": " << (answer ? answer->dump() : "no answer") << "\n"
        << driver.ErrorOutput();
}

// A data folder that lasts as long as the object. Declare it before the DriverProcess that uses
// it: locals are destroyed in reverse order, so the driver goes first and the folder is deleted
// after it. It can only be made while a test runs, because current_test_info() is null otherwise.
class TempFolder {
public:
    TempFolder()
        : path(std::filesystem::temp_directory_path() /
               ("menu-flow-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // Process ids get reused, so a folder left by an interrupted run could have the same name;
        // its old save would make a first launch look like a later one.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

TEST(FirstLaunch, ShowsThePushExplainerOnceAndRegistersForPushOnlyWhenItCloses) {
    TempFolder data;
    {
        // The inner block ends the first run before the second begins, because a data folder takes
        // only one running copy at a time.
        DriverProcess first({}, data.path);
        Send(first, kPastStart);
        auto look = Look(first);
        EXPECT_FALSE(Find(look, kExplainer).is_null()) << look.dump();
        // The log must not have the registration yet while the explainer is open; the same search
        // after `tap Close` must find it, which ties the registration to the closing.
        EXPECT_EQ(first.ErrorOutput().find(kRegistered), std::string::npos) << first.ErrorOutput();
        Send(first, "tap Close");
        Send(first, kSettle);
        look = Look(first);
        EXPECT_TRUE(Find(look, kExplainer).is_null()) << look.dump();
        EXPECT_FALSE(Find(look, "SinglePlayer").is_null()) << look.dump();
        EXPECT_NE(first.ErrorOutput().find(kRegistered), std::string::npos) << first.ErrorOutput();
        EXPECT_EQ(first.Quit(), 0);
    }
    DriverProcess second({}, data.path);
    Send(second, kPastStart);
    const auto look = Look(second);
    EXPECT_TRUE(Find(look, kExplainer).is_null()) << look.dump();
    EXPECT_FALSE(Find(look, "SinglePlayer").is_null()) << look.dump();
    // On the second launch there is no explainer to close, yet the registration still has to
    // happen by itself.
    EXPECT_NE(second.ErrorOutput().find(kRegistered), std::string::npos) << second.ErrorOutput();
    EXPECT_EQ(second.Quit(), 0);
}

// The menu's own wording shows in the language of the settings; a language the game has no file for
// leaves the templates' own wording, with a line in the log, and a language it has is read without one.
TEST(LanguageSetting, TheMenuShowsTheSettingsLanguageAndAMissingFileKeepsItsOwnWording) {
    struct Case {
        const char* language;
        const char* start;
        const char* multiplayer;
        bool missingFile;
    };
    for (const Case& each :
         {Case{"es", "JUGAR", "Multijugador", false}, Case{"en", "START", "Multiplayer", false},
          Case{"xx", "START", "Multiplayer", true}}) {
        SCOPED_TRACE(each.language);
        TempFolder data;
        // The temporary stream is destroyed at the end of this statement, so the file is flushed
        // and closed before the driver starts and reads it. With `FirstTimeLaunchApp` at 1 the
        // menu comes up without the explainer, which is why no `tap Close` follows.
        std::ofstream(data.path / "settings.json")
            << R"({"FirstTimeLaunchApp": 1, "Language": ")" << each.language << R"("})";
        DriverProcess driver({}, data.path);
        Send(driver, kPastStart);
        const auto look = Look(driver);
        const auto start = Find(look, "SinglePlayer");
        const auto multiplayer = Find(look, "Multiplayer");
        // Both labels are needed below, so the test stops if either is missing: the OR is true as
        // soon as one of them is null.
        ASSERT_FALSE(start.is_null() || multiplayer.is_null()) << look.dump();
        EXPECT_EQ(start["text"], each.start);
        EXPECT_EQ(multiplayer["text"], each.multiplayer);
        // For `xx` the text searched for is `gametext-xx" is missing`; the closing quote keeps a
        // longer language name from matching.
        const bool missingLine = driver.ErrorOutput().find(std::string("gametext-") + each.language +
                                                           "\" is missing") != std::string::npos;
        EXPECT_EQ(missingLine, each.missingFile) << driver.ErrorOutput();
        EXPECT_EQ(driver.Quit(), 0);
    }
}

// The texts that the game sets itself (popups, the VIP label, the table's header and announcements) come
// in the player's language too, not only the templates' own wording.
TEST(LanguageSetting, TheGamesOwnTextsShowInTheSettingsLanguage) {
    TempFolder data;
    std::ofstream(data.path / "settings.json") << R"({"FirstTimeLaunchApp": 1, "Language": "es"})";
    DriverProcess driver({}, data.path);
    Send(driver, kPastStart);
    EXPECT_EQ(Find(Look(driver), "VIP")["text"], ">>  Sala VIP  <<");
    struct Case {
        const char* network;
        const char* button;
        const char* title;
        const char* message;
        const char* answer;
    };
    // The offline case stands last on purpose: the network stays off after the loop, and the
    // practice game started below depends on that.
    const Case cases[] = {
        {"on", "Multiplayer", "¿Iniciar sesión o crear un perfil?",
         "Inicia sesión o crea un perfil para ganar monedas y usar otras funciones de Valkrin.", "No"},
        {"off", "Leaderboards", "Modo de práctica sin conexión",
         "Esto requiere Internet. Comprueba tu conexión. Sin conexión no se pueden ganar partidas ni "
         "monedas.",
         "Yes"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.button);
        Send(driver, std::string("network ") + each.network);
        Send(driver, std::string("tap ") + each.button);
        Send(driver, kSettle);
        const auto look = Look(driver);
        EXPECT_EQ(Find(look, "Panel/Title")["text"], each.title) << look.dump();
        EXPECT_EQ(Find(look, "Panel/Message")["text"], each.message) << look.dump();
        // The popup has to be gone before the next round, whose tap is meant for a menu button.
        Send(driver, std::string("tap ") + each.answer);
        Send(driver, kSettle);
    }
    // Offline, the notice's button starts a practice game: the table opens with its first hand and,
    // after the deal, calls on the player to play.
    Send(driver, "tap SinglePlayer");
    Send(driver, kSettle);
    Send(driver, "tap Yes");
    Send(driver, "advance 4");
    const auto table = Look(driver);
    EXPECT_EQ(Find(table, "handText")["text"], "MANO 1") << table.dump();
    EXPECT_EQ(driver.Quit(), 0);
}

// A signed-out player, online then offline: what each button opens, and the events it logs first.
TEST(MainMenuButtons, OpenTheirPopupsAndScreensAndLogTheirEvents) {
    // Each row sets either `popup` or `screen`. A row with neither would go to the branch that
    // appends `screen` to a string, which must not be null.
    struct Case {
        const char* network;
        const char* button;
        const char* popup;   // the popup's title, or none
        const char* screen;  // the screen's template, or none
        const char* answer;  // what closes it
        const char* then;    // what closes the screen that the answer opened, if any
    };
    // The row order matters twice: the network setting carries over from row to row, and the
    // events checked at the end must appear in the order of these taps.
    const Case cases[] = {
        // "Yes" leads to the registration; "no" would start a game.
        {"on", "SinglePlayer", "Login or Create a profile?", nullptr, "Yes", "Close"},
        {"on", "Multiplayer", "Login or Create a profile?", nullptr, "No", nullptr},
        {"on", "Invite", "Login or Create a profile?", nullptr, "No", nullptr},
        {"on", "Credits", nullptr, "Credits", "Close", nullptr},
        {"on", "Options", nullptr, "OptionsMenu", "Close", nullptr},
        {"off", "Leaderboards", "Offline Practice Mode", nullptr, "Yes", nullptr},
        {"off", "Announcement", "Offline Practice Mode", nullptr, "Yes", nullptr},
    };
    DriverProcess driver;
    Send(driver, kPastStart);
    Send(driver, "tap Close");
    Send(driver, kSettle);
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.button) + " with the network " + each.network);
        Send(driver, std::string("network ") + each.network);
        Send(driver, std::string("tap ") + each.button);
        Send(driver, kSettle);
        const auto look = Look(driver);
        if (each.popup != nullptr) {
            const auto title = Find(look, "Title");
            ASSERT_FALSE(title.is_null()) << look.dump();
            EXPECT_EQ(title["text"], each.popup) << look.dump();
        } else {
            EXPECT_FALSE(Find(look, std::string("DynamicObjects/") + each.screen).is_null()) << look.dump();
            EXPECT_TRUE(Find(look, "SinglePlayer").is_null()) << "the menu is hidden under " << each.screen;
        }
        Send(driver, std::string("tap ") + each.answer);
        Send(driver, kSettle);
        // Only the first row needs this: its "Yes" opens the registration, which must be closed to
        // get back to the menu.
        if (each.then != nullptr) {
            Send(driver, std::string("tap ") + each.then);
            Send(driver, kSettle);
        }
        // Every round must end on the visible menu, since the next one begins by tapping a button
        // there.
        EXPECT_FALSE(Find(Look(driver), "SinglePlayer").is_null());
    }
    const std::string events = Slurp(driver.DataFolder() / "analytics-events.jsonl");
    // Walks through the file once, each search starting after the previous hit. If `MM_Start_but`
    // is found at 10, the next search begins at 11, so an event logged too early isn't found and
    // the test fails. Other events may stand in between. The quotes around the name stop it from
    // matching part of a longer one.
    std::size_t at = 0;
    for (const char* event :
         {"MM_Start_but", "MM_Credits_but", "MM_Options_but", "MM_Leaderboards_but", "MM_NewsUpdate_but"}) {
        at = events.find(std::string("\"") + event + "\"", at);
        ASSERT_NE(at, std::string::npos) << event << " missing or out of order in\n" << events;
        ++at;
    }
    const std::string custom = Slurp(driver.DataFolder() / "analytics-custom.jsonl");
    // This is a plain text search, so it depends on the key order and on there being no spaces in
    // the written line.
    EXPECT_NE(custom.find(R"("event":"coinBalanceStart","parameters":{"coinbalance":0})"), std::string::npos)
        << custom;
    EXPECT_EQ(driver.Quit(), 0);
}

// Every way the single-player button leads to the table: the login prompt's "no", a second tap of the
// run after its "yes" led to the registration, and the offline notice; the game is played to the house rules
// set in the options.
TEST(SinglePlayerStart, OpensTheTableUnderTheSavedHouseRules) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        const char* target;
    };
    // Steps that change the winning score through the options. Entry 2 of the dropdown is 500
    // points. The rules screen lies above the options menu, so it's closed first.
    const std::vector<std::string> fiveHundred = {"tap Options",
                                                  kSettle,
                                                  "tap Rules",
                                                  kSettle,
                                                  "set scoreTargetDropdown 2",
                                                  "tap HouseRulesMenu/Close",
                                                  kSettle,
                                                  "tap OptionsMenu/Close",
                                                  kSettle};
    std::vector<std::string> declined = fiveHundred;
    declined.insert(declined.end(), {"tap SinglePlayer", kSettle, "tap No"});
    // The `target` column shows whether the table read the saved rules: 500 after the change in
    // the options, 250 in the two cases that leave them alone. The second case ends with a bare
    // tap and no answer, because after the registration was opened once, the next tap in the same
    // run starts the game without asking.
    const Case cases[] = {
        {"no to the login prompt", declined, "500"},
        {"a second tap",
         {"tap SinglePlayer", kSettle, "tap Yes", kSettle, "tap RegisterScreen/Close", kSettle,
          "tap SinglePlayer"},
         "250"},
        {"offline", {"network off", "tap SinglePlayer", kSettle, "tap Yes"}, "250"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // A new game for each case, so that neither the remembered first tap nor the switched-off
        // network reaches the next one.
        DriverProcess driver;
        Send(driver, kPastStart);
        Send(driver, "tap Close");
        Send(driver, kSettle);
        for (const std::string& step : each.steps) {
            Send(driver, step);
        }
        // The popup's way out, the menu's slide and the table's way in.
        Send(driver, "advance 3");
        const auto look = Look(driver);
        EXPECT_FALSE(Find(look, "DynamicObjects/GameSimulation").is_null()) << look.dump();
        EXPECT_TRUE(Find(look, "SinglePlayer").is_null()) << "the menu is hidden under the table";
        EXPECT_EQ(Find(look, "ScoreTarget")["text"], each.target) << look.dump();
        const std::string custom = Slurp(driver.DataFolder() / "analytics-custom.jsonl");
        // The searched text stops after the first parameter, so further parameters may follow it.
        EXPECT_NE(
            custom.find(R"("event":"singleplayerGameStart","parameters":{"singlePlayerLocation":"none")"),
            std::string::npos)
            << custom;
        EXPECT_EQ(driver.Quit(), 0);
    }
}

// Leaving the table closes every screen, and the empty stack opens a new main menu, which does the
// start-up work again.
TEST(LeavingTheTable, ComesBackToAFreshMainMenu) {
    DriverProcess driver;
    // The order follows what lies on top: the house rules viewer covers the new table and is
    // closed before the pause button is tapped, and "Exit" has to be confirmed with "Yes".
    for (const char* step : {kPastStart, "tap Close", kSettle, "tap SinglePlayer", kSettle, "tap No",
                             "advance 3", "tap HouseRulesViewer/Panel/Close", kSettle, "tap PauseButton",
                             kSettle, "tap Exit", kSettle, "tap Yes", "advance 3"}) {
        Send(driver, step);
    }
    const auto look = Look(driver);
    EXPECT_FALSE(Find(look, "SinglePlayer").is_null()) << look.dump();
    EXPECT_TRUE(Find(look, "DynamicObjects/GameSimulation").is_null()) << look.dump();
    const std::string custom = Slurp(driver.DataFolder() / "analytics-custom.jsonl");
    const std::string balance = R"("event":"coinBalanceStart")";
    // The balance is logged as part of the menu's start-up, so a second entry after the first
    // proves that a new menu was made and not the old one shown again.
    const auto first = custom.find(balance);
    ASSERT_NE(first, std::string::npos) << custom;
    EXPECT_NE(custom.find(balance, first + 1), std::string::npos) << custom;
    EXPECT_EQ(driver.Quit(), 0);
}

TEST(MainMenuJoin, WakesUpOnceTheCodeFieldHoldsSixCharacters) {
    DriverProcess driver;
    Send(driver, kPastStart);
    Send(driver, "tap Close");
    Send(driver, kSettle);
    EXPECT_FALSE(Find(Look(driver), "Join")["enabled"].get<bool>());
    // Typing adds to what the field holds: five characters leave the button disabled, and the
    // single `3` below makes six.
    Send(driver, "type codeInputField 48291");
    EXPECT_FALSE(Find(Look(driver), "Join")["enabled"].get<bool>());
    Send(driver, "type codeInputField 3");
    EXPECT_TRUE(Find(Look(driver), "Join")["enabled"].get<bool>());
    EXPECT_EQ(driver.Quit(), 0);
}

TEST(CreditsVersionLabel, OpensTheStatusViewerOnEveryThirdTap) {
    DriverProcess driver;
    Send(driver, kPastStart);
    Send(driver, "tap Close");
    Send(driver, kSettle);
    Send(driver, "tap Credits");
    Send(driver, kSettle);
    // The second round shows that the count starts again: after the viewer has opened once, two
    // more taps must open nothing and the third must open it.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Send(driver, "tap AppVersion");
        Send(driver, "tap AppVersion");
        // Time passes before the look, so a viewer that was merely slow to appear would be caught.
        // It also shows that the third tap still counts after a pause.
        Send(driver, kSettle);
        EXPECT_TRUE(Find(Look(driver), "DebugLogger").is_null()) << "two taps open nothing";
        Send(driver, "tap AppVersion");
        Send(driver, kSettle);
        const auto look = Look(driver);
        ASSERT_FALSE(Find(look, "DebugLogger").is_null()) << look.dump();
        const std::string report = Find(look, "DebugLogger/text")["text"];
        EXPECT_TRUE(report.starts_with("IsAuthenticated: False\n")) << report;
        EXPECT_NE(report.find("\nCurrent User: False\n"), std::string::npos)
            << "nobody is signed in: " << report;
        // This closes the viewer alone; the credits must still be there underneath for the next
        // round's taps.
        Send(driver, "tap Close");
        Send(driver, kSettle);
        EXPECT_FALSE(Find(Look(driver), "Credits/AppVersion").is_null());
    }
    EXPECT_EQ(driver.Quit(), 0);
}

}  // namespace
