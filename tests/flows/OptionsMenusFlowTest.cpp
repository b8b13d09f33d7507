// The settings menus as a player meets them: what is changed there is kept in the save and found again
// on the next start, each change is reported, and the buttons that need the network say so.

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/DriverLook.h"
#include "support/DriverProcess.h"
#include "support/DriverSteps.h"

namespace {

using testsupport::DriverProcess;
using testsupport::Find;
using testsupport::FindIn;
using testsupport::Steps;
using Json = nlohmann::ordered_json;

// Past the splash and the main menu's entry, and the push explainer of a first start.
constexpr auto kAfterSplash = "advance 3";
// Long enough for any fade of the screen stack to end.
constexpr auto kSettle = "advance 1.2";

// The lines of one of the usage-event files in the data folder.
std::vector<Json> Lines(const std::filesystem::path& folder, const std::string& file) {
    // A missing file gives an empty list, so a test can ask for events before any were written.
    // With exceptions turned off in the parser, a malformed line stays in the list as a discarded
    // value and doesn't throw here.
    std::vector<Json> lines;
    std::ifstream in(folder / file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(Json::parse(line, nullptr, false));
    }
    return lines;
}

// Keeps the file's order and its repeats, since the tests compare the whole list. An entry without
// a name becomes an empty string and still counts.
std::vector<std::string> NamedEvents(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const Json& line : Lines(folder, "analytics-events.jsonl")) {
        names.push_back(line.value("event", ""));
    }
    return names;
}

// The parameters of the last event of that name with parameters; none when there is none.
std::optional<Json> LastCustomEvent(const std::filesystem::path& folder, const std::string& name) {
    // Each match overwrites the one before, so the latest wins. That matters where several runs
    // write to the same folder.
    std::optional<Json> last;
    for (const Json& line : Lines(folder, "analytics-custom.jsonl")) {
        if (line.value("event", "") == name) {
            last = line["parameters"];
        }
    }
    return last;
}

// Gives each test one data folder that outlives its drivers, so a second DriverProcess on `folder`
// behaves like a restart with the same save. The earlier driver must have quit by then, because
// two copies can't share a folder. The drivers are locals of the test body and are gone before
// TearDown deletes the folder.
class SettingsMenus : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("options-flow-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left, as an old save
        // would change the defaults that the tests start from.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(SettingsMenus, ChangedHouseRulesAreReportedSavedAtCloseAndFoundAfterARestart) {
    // Each control set away from its default, with the event it reports and what it shows next time.
    struct Case {
        const char* control;
        const char* value;
        const char* event;  // none for the dropdowns that report only at close
        Json shown;
    };
    // `shown` is a boolean for a toggle and the visible text for a dropdown. A dropdown can be set
    // by its position, as with `2` for "500 points", or by its text, as with `Risky`. Two of the
    // 13 rows have no event of their own.
    const Case cases[] = {
        {"bags", "off", "House_Bags_OFF", false},
        {"tenForTwo", "on", "House_10for2_ON", true},
        {"firstHandOpen", "off", "House_1stHandOpen_OFF", false},
        {"boston", "on", "House_Boston_ON", true},
        {"timer", "off", "House_Timer_OFF", false},
        {"spadesLead", "off", "House_SpadesLead_OFF", false},
        {"setBook", "off", "House_SetBook_OFF", false},
        {"blind", "off", "House_Blind_OFF", false},
        {"firstHandBoard", "on", "House_1stHandBoard_ON", true},
        {"scoreTargetDropdown", "2", "House_SetScore500", "500 points"},
        {"difficulty", "Risky", nullptr, "Risky"},
        {"doubleSetDropDown", "Off", nullptr, "Off"},
        {"diamondDueceHighToggle", "off", "House_Deuce_Diamond", false},
    };
    {
        DriverProcess first({}, folder);
        ASSERT_TRUE(Steps(first, {kAfterSplash, "open HouseRulesMenu", kSettle}));
        for (const Case& each : cases) {
            ASSERT_TRUE(Steps(first, {std::string("set ") + each.control + " " + each.value}))
                << each.control;
        }
        // Built in the order in which the controls were set, because the comparison covers order
        // as well as content: one event per change and nothing else.
        std::vector<std::string> expected;
        for (const Case& each : cases) {
            if (each.event != nullptr) {
                expected.push_back(each.event);
            }
        }
        EXPECT_EQ(NamedEvents(folder), expected) << "every rule reports its change as it is made";
        EXPECT_FALSE(LastCustomEvent(folder, "houseRulesChanged")) << "the summary waits for the close";
        ASSERT_TRUE(Steps(first, {"tap HouseRulesMenu/Close", kSettle}));
        const auto summary = LastCustomEvent(folder, "houseRulesChanged");
        ASSERT_TRUE(summary);
        EXPECT_EQ((*summary)["houseRulesSetGameScore"], "500");
        EXPECT_EQ((*summary)["houseRulesAIBidding"], "Risky");
        EXPECT_EQ((*summary)["houseRulesDoubleSet"], "Off");
        // Reads backwards at first: it's switching `diamondDueceHighToggle` off that puts the
        // deuce of diamonds high, and so reports `House_Deuce_Diamond` and gives "Diamond" here.
        EXPECT_EQ((*summary)["houseDeuceHigh"], "Diamond");
        EXPECT_EQ((*summary)["houseRulesBags"], false);
        // The first game has to end before the second starts on the same folder; only what it
        // saved there can then be seen below.
        EXPECT_EQ(first.Quit(), 0) << first.ErrorOutput();
    }
    DriverProcess second({}, folder);
    ASSERT_TRUE(Steps(second, {kAfterSplash, "open HouseRulesMenu", kSettle}));
    const auto look = second.Send("look");
    ASSERT_TRUE(look);
    for (const Case& each : cases) {
        // The copy is checked for null first, so a control that isn't shown is named in the
        // failure instead of being read for a value.
        const Json seen = Find(*look, each.control);
        ASSERT_FALSE(seen.is_null()) << each.control << " is not shown";
        EXPECT_EQ(seen["value"], each.shown) << each.control << " after a restart";
    }
    // The first number of `rect` is the horizontal position, so the smaller one stands further to
    // the left.
    EXPECT_LT(Find(*look, "diamondDuece")["rect"][0].get<double>(),
              Find(*look, "spadesDuece")["rect"][0].get<double>())
        << "with the deuce of diamonds high it stands first among the top trumps";
    // Both runs write to the same file: 13 rows less the two without an event make 11, so one more
    // would mean that loading the saved values was reported as a change.
    EXPECT_EQ(NamedEvents(folder).size(), std::size(cases) - 2) << "opening the screen reports nothing";
    EXPECT_EQ(second.Quit(), 0) << second.ErrorOutput();
}

TEST_F(SettingsMenus, ThePowerClockSwapsTheTargetForItsClockAndKeepsTheChoice) {
    DriverProcess driver({}, folder);
    // The target is first moved to 350 points, so that its return after the clock is switched off
    // proves the choice was kept and not reset.
    ASSERT_TRUE(Steps(driver, {kAfterSplash, "open HouseRulesMenu", kSettle, "set scoreTargetDropdown 1",
                               "set powerClock on"}));
    const auto clock = driver.Send("look");
    ASSERT_TRUE(clock);
    EXPECT_TRUE(Find(*clock, "scoreTargetDropdown").is_null());
    EXPECT_EQ(Find(*clock, "timeScoreDropDown")["value"], "15 minutes");
    ASSERT_TRUE(Steps(driver, {"set powerClock off"}));
    const auto points = driver.Send("look");
    ASSERT_TRUE(points);
    EXPECT_TRUE(Find(*points, "timeScoreDropDown").is_null());
    EXPECT_EQ(Find(*points, "scoreTargetDropdown")["value"], "350 points");
    EXPECT_EQ(driver.Quit(), 0) << driver.ErrorOutput();
}

TEST_F(SettingsMenus, VolumesSoundAndMusicAreKeptAfterARestartAndReportedAtClose) {
    // Holds the track name seen in the first run, so the test can compare it after the restart
    // without knowing what the tracks are called.
    std::string secondTrack;
    {
        DriverProcess first({}, folder);
        // `Right` moves on to another track, and `Loop` changes from playing them in sequence to
        // repeating one.
        ASSERT_TRUE(Steps(first, {kAfterSplash, "open AudioMenu", kSettle, "set musicSlider -12.25",
                                  "set sfxSlider -20", "tap Loop", "tap Right"}));
        const auto look = first.Send("look");
        ASSERT_TRUE(look);
        secondTrack = Find(*look, "trackName")["text"];
        EXPECT_FALSE(Find(*look, "loopImage").is_null()) << "one track repeats now";
        EXPECT_TRUE(Find(*look, "sequenceImage").is_null());
        ASSERT_TRUE(Steps(first, {"tap AudioMenu/Close", kSettle}));
        const auto settings = LastCustomEvent(folder, "audioSettingsChanged");
        ASSERT_TRUE(settings);
        // The event gives volumes in tenths as whole numbers: -20 becomes -200, and -12.25, which
        // is -122.5 tenths, must come out as -122 and not -123. Objects of type ordered_json
        // compare their keys in order, so the order written here is part of the check.
        EXPECT_EQ(*settings, Json::parse(R"({"audioSound": true, "musicVolume": -122, "sfxVolume": -200,
                                             "soundTrack": ")" +
                                         secondTrack + R"(", "soundtrackRepeat": "Repeat"})"));
        EXPECT_EQ(first.Quit(), 0) << first.ErrorOutput();
    }
    {
        DriverProcess second({}, folder);
        ASSERT_TRUE(Steps(second, {kAfterSplash, "open AudioMenu", kSettle}));
        const auto look = second.Send("look");
        ASSERT_TRUE(look);
        EXPECT_FLOAT_EQ(Find(*look, "musicSlider")["value"].get<float>(), -12.25f);
        EXPECT_FLOAT_EQ(Find(*look, "sfxSlider")["value"].get<float>(), -20);
        EXPECT_EQ(Find(*look, "trackName")["text"], secondTrack);
        EXPECT_FALSE(Find(*look, "loopImage").is_null());
        ASSERT_TRUE(Steps(second, {"set soundToggle off"}));
        const auto off = second.Send("look");
        ASSERT_TRUE(off);
        // The sliders must stay visible but disabled; a slider missing from the answer would fail
        // this check too.
        EXPECT_EQ(Find(*off, "musicSlider")["enabled"], false) << "no volume to set with the sound off";
        EXPECT_EQ(Find(*off, "sfxSlider")["enabled"], false);
        ASSERT_TRUE(Steps(second, {"tap AudioMenu/Close", kSettle}));
        // The list covers both runs, as they share the folder. The volumes, the track and the
        // repeat mode changed in the first run must therefore have added no event here; they
        // appear only in the summary at close.
        EXPECT_EQ(NamedEvents(folder), std::vector<std::string>{"Audio_Sound_OFF"});
        EXPECT_EQ(second.Quit(), 0) << second.ErrorOutput();
    }
    // A third start is needed because the sound was switched off in the second; it shows that the
    // toggle is saved and that the sliders are disabled from the moment the screen opens.
    DriverProcess third({}, folder);
    ASSERT_TRUE(Steps(third, {kAfterSplash, "open AudioMenu", kSettle}));
    const auto look = third.Send("look");
    ASSERT_TRUE(look);
    EXPECT_EQ(Find(*look, "soundToggle")["value"], false);
    EXPECT_EQ(Find(*look, "musicSlider")["enabled"], false);
    EXPECT_EQ(third.Quit(), 0) << third.ErrorOutput();
}

TEST_F(SettingsMenus, ButtonsThatNeedTheNetworkReportThePressAndShowTheOfflinePopupInstead) {
    DriverProcess driver({}, folder);
    ASSERT_TRUE(Steps(driver, {kAfterSplash, "open OptionsMenu", kSettle, "network off"}));
    // Both buttons go through the same steps: the press is reported, then the popup takes the
    // place of the screen. `tap Yes` closes the popup, so that the next button can be reached.
    for (const std::string button : {"Tutorial", "Profile"}) {
        ASSERT_TRUE(Steps(driver, {"tap " + button, "advance 0.6"})) << button;
        const auto look = driver.Send("look");
        ASSERT_TRUE(look);
        // Naming the popup's template as well as its title also checks that this is the notice
        // with one button and not the question with two.
        EXPECT_EQ(FindIn(*look, "PopupOneButton", "Title")["text"], "Offline Practice Mode") << button;
        EXPECT_TRUE(Find(*look, "TutorialMenu").is_null()) << button;
        ASSERT_TRUE(Steps(driver, {"tap Yes", kSettle})) << button;
    }
    // The full list shows that the presses were reported although the network was off, once each
    // and in order.
    EXPECT_EQ(NamedEvents(folder), (std::vector<std::string>{"Options_Tutorial_but", "Options_Profile_but"}));

    // The same button takes another path once the network is back: now the missing registration
    // stops it, with a question in place of the notice.
    ASSERT_TRUE(Steps(driver, {"network on", "tap Profile", "advance 0.6"}));
    const auto asked = driver.Send("look");
    ASSERT_TRUE(asked);
    EXPECT_EQ(FindIn(*asked, "PopupTwoButton", "Title")["text"], "Register or Login to access your profile?")
        << "a player who has not registered is asked to first";
    ASSERT_TRUE(Steps(driver, {"tap Yes", kSettle}));
    EXPECT_FALSE(Find(*driver.Send("look"), "RegisterScreen/RegisterList/Register").is_null())
        << "yes opens the registration";
    ASSERT_TRUE(Steps(driver, {"tap RegisterScreen/Close", kSettle}));
    EXPECT_FALSE(FindIn(*driver.Send("look"), "OptionsMenu", "Profile").is_null())
        << "the options menu waited under it";
    // The chat phrases' button reports its tap before its screen exists.
    ASSERT_TRUE(Steps(driver, {"tap SmackTalk", kSettle}));
    // Only the last event is compared, because the list already holds the earlier presses, among
    // them the second one on Profile.
    EXPECT_EQ(NamedEvents(folder).back(), "Options_Smack_but");
    EXPECT_EQ(driver.Quit(), 0) << driver.ErrorOutput();
}

TEST_F(SettingsMenus, TheOptionsMenuOpensASettingsScreenAboveItAndShowsAgainWhenItCloses) {
    DriverProcess driver({}, folder);
    ASSERT_TRUE(Steps(driver, {kAfterSplash, "open OptionsMenu", kSettle, "tap Rules", kSettle}));
    const auto over = driver.Send("look");
    ASSERT_TRUE(over);
    EXPECT_FALSE(Find(*over, "HouseRulesMenu").is_null());
    // A covered screen is left out of the answer, so null here means hidden, not closed; the check
    // after the close finds it again.
    EXPECT_TRUE(Find(*over, "OptionsMenu").is_null()) << "the options menu waits hidden underneath";
    ASSERT_TRUE(Steps(driver, {"tap HouseRulesMenu/Close", kSettle}));
    const auto back = driver.Send("look");
    ASSERT_TRUE(back);
    EXPECT_TRUE(Find(*back, "HouseRulesMenu").is_null());
    EXPECT_FALSE(FindIn(*back, "OptionsMenu", "Audio").is_null());
    EXPECT_EQ(NamedEvents(folder), std::vector<std::string>{"Options_HouseRules_but"});
    EXPECT_EQ(driver.Quit(), 0) << driver.ErrorOutput();
}

TEST_F(SettingsMenus, TheTutorialOpensItsLinksAndReportsWhichPagesThePlayerSawAtClose) {
    DriverProcess driver({}, folder);
    // Four links are tapped, one of them twice, so that the three records can be told apart: every
    // tap opens a page, each tap on `HowToPlay` adds a named event, and the summary only says
    // whether it was chosen at all.
    ASSERT_TRUE(Steps(driver, {kAfterSplash, "open TutorialMenu", kSettle, "tap HowToPlay", "tap HowToPlay",
                               "tap Share", "tap GettingStarted", "tap TutorialMenu/Close", kSettle}));
    EXPECT_EQ(NamedEvents(folder),
              (std::vector<std::string>{"Tutorial_HowtoPlay_but", "Tutorial_HowtoPlay_but"}));
    // Two taps on `HowToPlay` still give a single `true`, and `Share` and `GettingStarted` set
    // none of these flags.
    EXPECT_EQ(
        LastCustomEvent(folder, "tutorialMenu"),
        Json::parse(R"({"howToPlaySelect": true, "houseRulesSelect": false, "gameFeaturesSelect": false})"));
    EXPECT_EQ(driver.Quit(), 0) << driver.ErrorOutput();
    // Without a configuration document every link is still the text it starts as.
    const std::string log = driver.ErrorOutput();
    // Counts the matches by searching again from one character past the last hit. Two taps on
    // `HowToPlay`, one on `Share` and one on `GettingStarted` make the four that are expected.
    size_t opened = 0;
    for (size_t at = log.find("Opening the page 'NO INTERNET'"); at != std::string::npos;
         at = log.find("Opening the page 'NO INTERNET'", at + 1)) {
        ++opened;
    }
    EXPECT_EQ(opened, 4u) << log;
}

}  // namespace
