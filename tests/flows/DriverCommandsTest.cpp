/*
 * Runs text commands through a driver against a live QML screen and checks both the JSON answers
 * and what the scene itself noticed. The fixture writes the screen to disk, instantiates it with a
 * Panel that logs button presses, and runs one frame before a test body starts. Tests then send
 * commands such as tap, set, type and until, read state back through look, and compare it with
 * logs kept by callbacks or small scene objects. Rows of a case table share one scene, so presses,
 * scrolling and elapsed time carry over to the next row.
 */
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "Driver.h"
#include "engine/Collider.h"
#include "engine/Handles.h"
#include "engine/Pointer.h"
#include "engine/Sprite.h"
#include "engine/Templates.h"
#include "support/QtTest.h"

namespace {

// The positions carry the test cases. Veil spans x 560 to 860 and y 0 to 200, which takes in all
// of Hidden, and its MouseArea blocks the press even at half opacity. Spill lies at 800 + 320 =
// 1120, the same height as Below, but List clips at 1100, so Spill must not count as covering it.
// Deep starts at 800 + 1500 = 2300, past both the clip and the screen, so it needs scrolling.
// Moving any of these changes what the tests prove.
constexpr auto kControls = R"(
import QtQuick
import QtQuick.Controls
Item {
    width: 1080
    height: 1920
    Button { objectName: "Close"; x: 40; y: 40; width: 200; height: 100; text: "Close" }
    Button { objectName: "Off"; x: 300; y: 40; width: 200; height: 100; text: "Off"; enabled: false }
    Button { objectName: "Royal Court"; x: 300; y: 160; width: 200; height: 60; text: "Royal Court" }
    Button { objectName: "Hidden"; x: 600; y: 40; width: 200; height: 100; text: "Hidden" }
    Rectangle { objectName: "Veil"; x: 560; y: 0; width: 300; height: 200; opacity: 0.5; MouseArea { anchors.fill: parent } }
    Switch { objectName: "Sound"; x: 40; y: 300; width: 200; height: 80 }
    Slider { objectName: "Volume"; x: 40; y: 400; width: 400; height: 80; from: 0; to: 1 }
    ComboBox { objectName: "Order"; x: 40; y: 500; width: 400; height: 80; model: ["SDCH", "HCDS"] }
    TextField { objectName: "Email"; x: 40; y: 600; width: 600; height: 90 }
    Button { objectName: "Below"; x: 40; y: 1120; width: 300; height: 60; text: "Below" }
    Flickable {
        objectName: "List"; x: 40; y: 800; width: 600; height: 300; contentHeight: 2000; clip: true
        Button { objectName: "Deep"; y: 1500; width: 300; height: 100; text: "Deep" }
        Button { objectName: "Spill"; y: 320; width: 300; height: 60; text: "Spill" }
    }
    Item { objectName: "Table"; y: 1200; width: 1080; height: 720 }
    Rectangle { objectName: "Later"; x: 700; y: 300; width: 100; height: 100; visible: false }
}
)";

class Panel : public engine::Object {
public:
    // Copies the name, since a string_view need not outlive the call while the log does.
    void OnButtonPressed(std::string_view name) override { pressed.push_back(std::string(name)); }
    std::vector<std::string> pressed;
};

class DriverCommands : public enginetest::QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        // Has to come before Instantiate, which names the same file without its extension.
        Write("Prefabs/Test/Controls.qml", kControls);
        panel = engine::Templates::Instantiate<Panel>("Prefabs/Test/Controls", nullptr);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so tests can use panel
        // without checking it.
        ASSERT_TRUE(panel);
        Frames(1);
    }

    // Takes a fresh look on each call and returns a copy of the first entry whose full path
    // matches, or JSON null if there is none. Indexing that null temporary by key yields null
    // again, so a comparison on a missing object fails instead of throwing.
    nlohmann::ordered_json Seen(const std::string& path) {
        const auto look = driver.Handle("look");
        for (const auto& object : look["objects"]) {
            if (object["path"] == path) {
                return object;
            }
        }
        return nullptr;
    }

    driver::Driver driver;
    engine::Ref<Panel> panel;
};

TEST_F(DriverCommands, TapPressesWhatAFingerWouldAndRefusesWhatItCouldNotAndReachOnlyTells) {
    struct Case {
        const char* command;
        const char* error;  // part of the error, or none
    };
    // A trailing number picks among the matches, counting from zero: "Close 1" asks for a second
    // Close and is refused because only one exists.
    const Case cases[] = {
        {"tap Close", nullptr},
        {"tap Off", "disabled"},
        {"tap Hidden", "covered by 'Controls/Veil'"},
        {"tap Below", nullptr},  // the list drawn over it clips its row away
        {"tap Deep", nullptr},   // scrolled into view first
        {"tap Close 1", "found 1"},
        {"tap Royal Court", nullptr},  // a name with a space, as a table's row has
        {"tap Royal Court 1", "found 1"},
        // reach answers as tap would, and presses nothing
        {"reach Close", nullptr},
        {"reach Off", "disabled"},
        {"reach Hidden", "covered by 'Controls/Veil'"},
    };
    for (const Case& each : cases) {
        const auto answer = driver.Handle(each.command);
        EXPECT_EQ(answer["ok"].get<bool>(), each.error == nullptr) << each.command << ": " << answer.dump();
        if (each.error != nullptr) {
            EXPECT_NE(answer["error"].get<std::string>().find(each.error), std::string::npos)
                << answer.dump();
        }
    }
    driver.Handle("advance 0.1");
    // Exact equality also proves that refused taps and the reach rows pressed nothing, as Close
    // would otherwise appear twice. The order is that of the successful tap rows.
    EXPECT_EQ(panel->pressed, (std::vector<std::string>{"Close", "Below", "Deep", "Royal Court"}));
}

TEST_F(DriverCommands, SetAndTypeChangeControlsAsThePlayerWouldAndLookShowsTheirValues) {
    std::vector<std::string> heard;
    panel->Find<engine::Toggle>("Sound").OnChanged([&heard](bool on) { heard.push_back(on ? "on" : "off"); });
    panel->Find<engine::Slider>("Volume").OnChanged(
        [&heard](float v) { heard.push_back(std::to_string(v)); });
    panel->Find<engine::Dropdown>("Order").OnChanged([&heard](int i) { heard.push_back(std::to_string(i)); });
    panel->Find<engine::InputField>("Email").OnEdited([&heard](std::string text) { heard.push_back(text); });

    EXPECT_EQ(Seen("Controls/Close")["text"], "Close");
    EXPECT_EQ(Seen("Controls/Off")["enabled"], false);
    EXPECT_EQ(Seen("Controls/Sound")["value"], false);
    EXPECT_TRUE(Seen("Controls/List/Deep").is_null()) << "scrolled out of its list, so not seen";

    for (const char* command :
         {"set Sound on", "set Volume 0.25", "set Order HCDS", "type Email ann@example.org"}) {
        EXPECT_TRUE(driver.Handle(command)["ok"].get<bool>()) << command;
    }
    EXPECT_EQ(Seen("Controls/Sound")["value"], true);
    EXPECT_EQ(Seen("Controls/Volume")["value"], 0.25);
    EXPECT_EQ(Seen("Controls/Order")["value"], "HCDS");
    EXPECT_EQ(Seen("Controls/Email")["value"], "ann@example.org");
    // Must be fatal, because the lines below index into heard. The exact count is left open since
    // typing adds many entries.
    ASSERT_GE(heard.size(), 4u);
    EXPECT_EQ(heard[0], "on");
    EXPECT_EQ(heard[1], std::to_string(0.25f));
    // The dropdown reports an index, and HCDS is second in the model, hence 1, while look gives
    // the text.
    EXPECT_EQ(heard[2], "1");
    EXPECT_EQ(heard.back(), "ann@example.org") << "each key is an edit";
    EXPECT_FALSE(driver.Handle("set Order Spades")["ok"].get<bool>());
    EXPECT_FALSE(driver.Handle("set Sound maybe")["ok"].get<bool>());
}

// Shows a part of the panel after some frames, as a screen shows a dialog.
class Reveal : public engine::Object {
public:
    Reveal(engine::Group part, int frames) : part(std::move(part)), frames(frames) {}
    void Update() override {
        // Fires once, on the update that brings the count to zero. A starting count of zero or
        // less would never show the part.
        if (--frames == 0) {
            part.SetVisible(true);
        }
    }
    engine::Group part;
    int frames;
};

TEST_F(DriverCommands, UntilRunsFramesUntilANamedPartShowsThatDidNotBefore) {
    // The 30 frames span the first two rows: the first uses up 0.2 seconds, and the second sees
    // Later after the remaining 0.3. Reordering the rows breaks the expected times.
    engine::Scene::Create<Reveal>(nullptr, panel->Find<engine::Group>("Later"), 30);
    struct Case {
        const char* command;
        const char* shown;  // the part it stopped for, or none when its time ran out
        double seconds;     // how long it ran
    };
    const Case cases[] = {
        {"until 0.2 Close Deep Nothing", nullptr, 0.2},  // already shown, scrolled away, absent
        {"until 2 Close Later", "Controls/Later", 0.3},  // shows half a second after the start
        {"until 0.2 Later", nullptr, 0.2},               // shows already, so it is no news
    };
    for (const Case& each : cases) {
        // Advancing by zero reads the driver's clock, so each row is measured from its own start.
        const double began = driver.Handle("advance 0")["time"].get<double>();
        const auto answer = driver.Handle(each.command);
        ASSERT_TRUE(answer["ok"].get<bool>()) << each.command << ": " << answer.dump();
        // Running out of time is not an error: ok stays true and shown is null.
        EXPECT_EQ(answer["shown"].is_null(), each.shown == nullptr) << each.command << ": " << answer.dump();
        if (each.shown != nullptr) {
            EXPECT_EQ(answer["shown"], each.shown) << each.command;
        }
        EXPECT_NEAR(answer["time"].get<double>() - began, each.seconds, 0.05) << each.command;
    }
    // In turn: no time, no names, a time that is not a number, and a negative time.
    for (const char* wrong : {"until", "until 2", "until soon Later", "until -1 Later"}) {
        EXPECT_FALSE(driver.Handle(wrong)["ok"].get<bool>()) << wrong;
    }
}

// Notes what lies under the pointer in each frame it is pressed, as a hand view does.
class Finger : public engine::Object {
public:
    void Update() override {
        if (engine::Pointer::JustPressed()) {
            const engine::Vec3 at = engine::Pointer::WorldPosition();
            const auto hit = engine::Collider::RayCast({at.x, at.y});
            // A press that hits no collider is logged too, so a tap that misses shows up in the
            // final comparison.
            touched.push_back(hit ? hit->Name() : "nothing");
        }
    }
    std::vector<std::string> touched;
};

TEST_F(DriverCommands, TapFindsACardByItsNameAndPressesItInTheWorld) {
    Write("Images/Card.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="196" height="276">)"
                             R"(<rect width="196" height="276" rx="16" fill="#F6F1E4"/></svg>)");
    const auto board = engine::Scene::Create<engine::Object>(panel.Get(), "Board");
    const auto hand = engine::Scene::Create<engine::Object>(board.Get(), "Hand");
    const auto finger = engine::Scene::Create<Finger>(nullptr);
    // The second card starts 1.5 units, or 288 pixels, to the right, clear of the first, which is
    // 196 wide. Its lower z puts it in front once they overlap.
    for (const auto& [name, x, z] : {std::tuple{"card:61", 0.0f, 0.0f}, std::tuple{"card:62", 1.5f, -0.1f}}) {
        const auto card = engine::Scene::Create<engine::Object>(hand.Get(), name);
        card->SetPosition({x, -3, z});
        card->AddSprite().SetSize({196 / 192.0f, 276 / 192.0f});
        card->GetSprite()->SetPicture("Images/Card");
        card->AddCollider();
    }
    panel->Find<engine::WorldView>("Table").Show(board);
    Frames(1);
    const auto seen = Seen("Controls/Table/Board/Hand/card:61");
    // Must be fatal, since seen is const and a const null cannot be indexed by key.
    ASSERT_FALSE(seen.is_null()) << driver.Handle("look").dump();
    EXPECT_NEAR(seen["rect"][0].get<double>(), 540 - 98, 0.5);
    // The world origin falls at the screen centre (540, 960) with 192 pixels to a unit. At y -3
    // the card's centre is 576 pixels lower, at 1536, and half its height of 276 puts the top at
    // 1398.
    EXPECT_NEAR(seen["rect"][1].get<double>(), 960 + 3 * 192 - 138, 0.5);

    EXPECT_TRUE(driver.Handle("tap card:61")["ok"].get<bool>());
    // A shift of 0.2 units leaves about 38 pixels free at the left edge. The centre of card:61 is
    // covered, so the tap has to find a point on that strip.
    hand->FindChild("card:62")->SetPosition({0.2f, -3, -0.1f});  // over all but a strip of the other
    EXPECT_TRUE(driver.Handle("tap card:61")["ok"].get<bool>()) << "pressed on its strip, as in a fan";
    hand->FindChild("card:62")->SetPosition({0, -3, -0.1f});  // over all of it
    const auto covered = driver.Handle("tap card:61");
    EXPECT_FALSE(covered["ok"].get<bool>());
    EXPECT_NE(covered.dump().find("covered by 'card:62'"), std::string::npos) << covered.dump();
    // Two entries for three taps: the refused one never reached the world.
    EXPECT_EQ(finger->touched, (std::vector<std::string>{"card:61", "card:61"}));
}

}  // namespace
