/*
 * Tests QML templates as the game uses them: made as objects, reached through named handles,
 * clicked, animated, drawn and freed. Most tests write small templates into a test folder, make
 * them, step the runtime with Frames or Step, and then read a handle or a pixel of the grabbed
 * window. Input, animation and deletion take effect as the runtime is stepped, so the number of
 * frames between an action and its expectation matters. One test walks the game's real templates
 * instead, and the last part plays a generated tone through the audio player.
 */
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Collider.h"
#include "engine/Handles.h"
#include "engine/Log.h"
#include "engine/PendingWork.h"
#include "engine/Picture.h"
#include "engine/PictureLoads.h"
#include "engine/Quat.h"
#include "engine/Resources.h"
#include "engine/ScreenRegistry.h"
#include "engine/Sprite.h"
#include "engine/TemplateView.h"
#include "engine/Templates.h"
#include "engine/Tween.h"
#include "support/QtTest.h"

namespace {

using engine::Object;
using engine::Presence;
using engine::Ref;
using engine::Scene;
using engine::Templates;

// The tests click and sample at fixed canvas points, so these rectangles are part of them: (200,
// 150) is the middle of Close, (200, 340) the middle of Sound and (910, 10) the middle of Photo.
// Table starts at y 1000 and spans the width. If an item moves, its points must move too.
constexpr auto kScreen = R"(
import QtQuick
import QtQuick.Controls
Item {
    width: 1080
    height: 1920
    Text { objectName: "Title"; text: "Welcome" }
    Button { objectName: "Close"; x: 100; y: 100; width: 200; height: 100; text: "Close" }
    Switch { objectName: "Sound"; x: 100; y: 300; width: 200; height: 80 }
    Flickable {
        objectName: "List"; y: 700; width: 500; height: 300; contentHeight: 1000
        Column { objectName: "Rows" }
    }
    Item { objectName: "Table"; y: 1000; width: 1080; height: 900 }
    Image { objectName: "Photo"; x: 900; width: 20; height: 20; cache: false }
    Rectangle {
        objectName: "Glow"; width: 10; height: 10
        NumberAnimation on opacity { from: 0; to: 1; duration: 1000 }
    }
}
)";

// The label has no text, and the test of cloned rows relies on that to see that a change to the
// copy leaves the first row alone.
constexpr auto kRow = R"(
import QtQuick
Rectangle { width: 400; height: 100; color: "#181C3A"; Text { objectName: "Label" } }
)";

// A screen that closes itself from inside its own button's handler.
class ClosingScreen : public Object {
public:
    void OnButtonPressed(std::string_view name) override {
        pressed.push_back(std::string(name));
        if (name == "Close") {
            Scene::Destroy(*this);
        }
    }
    // Static because the press it records also destroys the screen, and the test reads the list
    // after that.
    static inline std::vector<std::string> pressed;
};

// Takes a point of the canvas and maps it to the window, so callers need not know how the canvas
// is placed there. Both events are delivered before this returns, but the screen hears of the
// click in a later frame.
void Click(engine::Vec2 canvas) {
    QQuickWindow* window = engine::Runtime::Instance().Window();
    const QPointF at = engine::Runtime::Instance().CanvasRoot()->mapToScene({canvas.x, canvas.y});
    QMouseEvent press(QEvent::MouseButtonPress, at, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QGuiApplication::sendEvent(window, &press);
    // The release names the left button as the one that changed and no button as still held; a
    // press names it as both.
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QGuiApplication::sendEvent(window, &release);
}

constexpr int kLongestPictureWaitMs = 10000;

class Templated : public enginetest::QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        // A test asks for this template by the same path without the extension.
        Write("Prefabs/Test/Screen.qml", kScreen);
        Write("Prefabs/Test/Row.qml", kRow);
    }
};

TEST_F(Templated, AButtonReachesItsScreenByNameAndItsHandlerMayDestroyTheScreen) {
    const auto screen = Templates::Instantiate<ClosingScreen>("Prefabs/Test/Screen", nullptr);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Name(), "Screen") << "a template's root is named after its file";
    Frames(1);
    Click({200, 150});
    EXPECT_TRUE(screen) << "the click waits for the frame";
    Frames(2);
    EXPECT_EQ(ClosingScreen::pressed, std::vector<std::string>{"Close"});
    EXPECT_FALSE(screen);
}

TEST_F(Templated, WarningsOfTheTemplatesReachTheLogMarkedAsTheirsAndAreCounted) {
    Write("Prefabs/Test/Noisy.qml", R"(
import QtQuick
Item {
    property var missing: null
    width: missing.width
    Component.onCompleted: console.warn("a word from the console")
})");
    // The count is a running total for the process, so the test compares the difference and not
    // the number itself.
    const int warnings = Templates::WarningCount();
    testing::internal::CaptureStderr();
    const auto noisy = Templates::Instantiate<Object>("Prefabs/Test/Noisy", nullptr);
    Frames(1);
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(noisy);
    for (const char* warning : {"[warning] QML: a word from the console", "Noisy.qml:5:5: TypeError"}) {
        EXPECT_NE(log.find(warning), std::string::npos) << warning << " is not in the log:\n" << log;
    }
    EXPECT_EQ(log.find("Qt: "), std::string::npos) << "a warning of the templates marked as Qt's:\n" << log;
    EXPECT_EQ(Templates::WarningCount(), warnings + 2);
    Scene::Destroy(noisy);
}

TEST_F(Templated, AHandleTheTemplateLacksIsAnErrorNamingBothUnlessOptional) {
    const auto screen = Templates::Instantiate<Object>("Prefabs/Test/Screen", nullptr);
    struct Case {
        // Asks for a slider where the named item is a text.
        const char* name;
        bool wrongKind;
        Presence presence;
        int errors;
    };
    const Case cases[] = {
        {"Title", false, Presence::Required, 0},
        {"Missing", false, Presence::Required, 1},
        {"Missing", false, Presence::Optional, 0},
        {"Title", true, Presence::Optional, 1},  // a text is not a slider, optional or not
    };
    for (const Case& each : cases) {
        const int before = Templates::BindingErrors();
        const bool bound = each.wrongKind ? screen->Find<engine::Slider>(each.name, each.presence).IsBound()
                                          : screen->Find<engine::Text>(each.name, each.presence).IsBound();
        EXPECT_EQ(Templates::BindingErrors() - before, each.errors) << each.name;
        // An optional handle that is missing counts no error and is still unbound, so the absence
        // of errors is not enough to expect a bound handle; the name has to be part of the
        // expectation.
        EXPECT_EQ(bound, each.errors == 0 && std::string(each.name) != "Missing") << each.name;
    }
    const int before = Templates::BindingErrors();
    EXPECT_FALSE(screen->Find<engine::ScrollingImage>("Photo", Presence::Optional).IsBound())
        << "a plain picture has no texture offset to scroll by";
    EXPECT_EQ(Templates::BindingErrors() - before, 1);
}

TEST_F(Templated, ADestroyedScreensTemplateIsFreedAtTheEndOfTheFrameWithNoEventLoop) {
    const auto screen = Templates::Instantiate<Object>("Prefabs/Test/Screen", nullptr);
    // A QPointer turns null by itself when its item is deleted, so it can still be asked
    // afterwards, which a plain pointer could not.
    const QPointer<QQuickItem> root = screen->View()->Root();
    Scene::Destroy(screen);
    EXPECT_FALSE(root.isNull()) << "the item may still be delivering an event";
    // A single step with no event loop around it: the step itself has to carry out the deletion,
    // as nothing else will come by to do it.
    runtime->Step(engine::Runtime::kFrameSeconds);
    EXPECT_TRUE(root.isNull()) << "a stepped game would pile up every screen it ever showed";
}

// A screen readied in the background is made at once whether or not its compilation has ended, and a
// broken one fails when made as it would have without being readied.
TEST_F(Templated, ATemplateCompiledInTheBackgroundIsMadeAsOneCompiledOnTheSpot) {
    Write("Prefabs/Test/Broken.qml", "import QtQuick\nItem { width: }\n");
    Templates::Prepare("Prefabs/Test/Screen");
    const auto early = Templates::Instantiate<Object>("Prefabs/Test/Screen", nullptr);
    ASSERT_TRUE(early) << "made while its compilation ran";
    EXPECT_EQ(early->Find<engine::Text>("Title").Value(), "Welcome");

    Templates::Prepare("Prefabs/Test/Row");
    constexpr int kCompileMs = 300;
    QElapsedTimer waited;
    waited.start();
    // Events are let in for 300 ms so that the compilation can end first. On a machine that needs
    // longer the expectation still holds, since a template can also be made while its compilation
    // runs.
    while (waited.elapsed() < kCompileMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_TRUE(Templates::Instantiate<Object>("Prefabs/Test/Row", nullptr)) << "made once compiled";

    const int errors = engine::Log::ErrorCount();
    testing::internal::CaptureStderr();
    // Two ways to fail: a file with a syntax error on its second line, and a path with no file.
    // Preparing them must not crash or hide the failure: making them gives nothing, and the log
    // gains at least three errors between them.
    Templates::Prepare("Prefabs/Test/Broken");
    Templates::Prepare("Prefabs/Test/Missing");
    EXPECT_FALSE(Templates::Instantiate<Object>("Prefabs/Test/Broken", nullptr));
    EXPECT_FALSE(Templates::Instantiate<Object>("Prefabs/Test/Missing", nullptr));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Broken.qml:2"), std::string::npos) << log;
    EXPECT_GE(engine::Log::ErrorCount(), errors + 3) << log;
}

// Run under the sanitizer, this also catches a tween whose step is destroyed twice.
TEST_F(Templated, GroupTweensEndOnTargetAndMayBeCutShortByTheirOwner) {
    const auto screen = Templates::Instantiate<Object>("Prefabs/Test/Screen", nullptr);
    const auto table = screen->Find<engine::Group>("Table");
    screen->StartSequence(engine::Tween::Fade(table, 0.25f, 0.2f, engine::Ease::Linear, engine::Clock::Real));
    screen->StartSequence(engine::Tween::Scale(table, 2, 0.2f, engine::Ease::Linear, engine::Clock::Real));
    // Twenty frames of a sixtieth of a second make a third of a second, past the 0.2 s of both
    // tweens. The second pair would need sixty frames and loses its screen after two.
    Frames(20);
    EXPECT_FLOAT_EQ(table.Opacity(), 0.25f);
    EXPECT_FLOAT_EQ(table.Scale(), 2);
    screen->StartSequence(engine::Tween::Fade(table, 1, 1, engine::Ease::Linear, engine::Clock::Real));
    screen->StartSequence(engine::Tween::Scale(table, 1, 1, engine::Ease::Linear, engine::Clock::Real));
    Frames(2);
    Scene::Destroy(screen);
    Frames(2);
}

TEST_F(Templated, ALabelShowsMarkUpAsPlainTextUnlessTheGameWritesMarkUp) {
    const auto screen = Templates::Instantiate<Object>("Prefabs/Test/Screen", nullptr);
    const auto title = screen->Find<engine::Text>("Title");
    title.SetText("<b>Ann</b>");
    EXPECT_EQ(title.Link().item->property("textFormat").toInt(), Qt::PlainText);
    // The tags come back as ordinary characters, so a name that contains them is shown as it was
    // typed.
    EXPECT_EQ(title.Value(), "<b>Ann</b>");
    title.SetMarkup("<b>Ann</b>");
    EXPECT_NE(title.Link().item->property("textFormat").toInt(), Qt::PlainText);
}

// The player's language reaches a new template's named labels, buttons and field hints by
// "Template/objectName"; what the lookup lacks keeps the template's wording.
TEST_F(Templated, ANewTemplateShowsTheLookupsTextsOnItsNamedItems) {
    Write("Prefabs/Test/Words.qml", R"(
import QtQuick
import QtQuick.Controls
Column {
    Text { objectName: "Title"; text: "Welcome" }
    Button { objectName: "Close"; text: "Close" }
    TextField { objectName: "Code"; placeholderText: "Room code" }
    Text { objectName: "Kept"; text: "Kept" }
}
)");
    // The last entry belongs to a template called Screen. For the item Kept the lookup is asked
    // for "Words/Kept", finds nothing, and the template's own wording stays.
    const std::map<std::string, std::string, std::less<>> spanish = {{"Words/Title", "Bienvenido"},
                                                                     {"Words/Close", "Cerrar"},
                                                                     {"Words/Code", "Código"},
                                                                     {"Screen/Kept", "No"}};
    // The function refers to the local map and is held in static state, so it is taken away again
    // as soon as the template is made. The texts are set while the template is being made, which
    // is why the expectations below still see them.
    Templates::SetTextLookup([&](std::string_view templateName, std::string_view objectName) {
        const auto found = spanish.find(std::string(templateName) + "/" + std::string(objectName));
        return found != spanish.end() ? std::optional<std::string>(found->second) : std::nullopt;
    });
    const auto words = Templates::Instantiate<Object>("Prefabs/Test/Words", nullptr);
    Templates::SetTextLookup({});
    ASSERT_TRUE(words);
    const auto property = [&](const char* name, const char* property) {
        // The label, the button and the field can each be found as a Group, which gives one way to
        // reach the raw QML property of all three.
        return words->Find<engine::Group>(name).Link().item->property(property).toString().toStdString();
    };
    EXPECT_EQ(property("Title", "text"), "Bienvenido");
    EXPECT_EQ(property("Close", "text"), "Cerrar");
    EXPECT_EQ(property("Code", "placeholderText"), "Código");
    // The translated hint goes into the placeholder; the field itself must stay empty, or the hint
    // would count as something the player typed.
    EXPECT_EQ(property("Code", "text"), "");
    EXPECT_EQ(property("Kept", "text"), "Kept");
}

TEST_F(Templated, AnImageShowsAPictureFromOutside) {
    QImage green(4, 4, QImage::Format_ARGB32);
    green.fill(Qt::green);
    // The picture is encoded to PNG in memory, so Decode gets a complete image file as bytes
    // without a file on disk.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    green.save(&buffer, "PNG");
    // The span looks into png without copying it, so png must stay unchanged until Decode returns.
    const auto picture = engine::Picture::Decode(
        std::as_bytes(std::span(png.constData(), static_cast<std::size_t>(png.size()))));
    ASSERT_TRUE(picture);
    const auto screen = Templates::Instantiate<Object>("Prefabs/Test/Screen", nullptr);
    screen->Find<engine::Image>("Photo").SetPicture(*picture);
    Frames(1);
    EXPECT_EQ(runtime->Window()->grabWindow().pixelColor(910, 10), QColor(Qt::green));
    Scene::Destroy(screen);
    Frames(2);
    // Draws once more after the screen has been freed, so that a renderer still holding on to the
    // picture would show itself here.
    runtime->Window()->grabWindow();
}

TEST_F(Templated, QmlAnimationsFollowTheSteppedClock) {
    const auto screen = Templates::Instantiate<Object>("Prefabs/Test/Screen", nullptr);
    // Thirty frames are half of the second that the animation takes. Together with the forty below
    // they make about 1.17 s, so the animation has ended and the opacity is exactly 1.
    Frames(30);
    EXPECT_NEAR(screen->Find<engine::Group>("Glow").Opacity(), 0.5, 0.05) << "half of a one-second animation";
    Frames(40);
    EXPECT_EQ(screen->Find<engine::Group>("Glow").Opacity(), 1);
}

// A list moving to another row runs its highlight's animation; the runtime going while it runs must
// leave Qt's timers of the thread clean, or the next runtime of the process ticks a timer that is gone.
TEST_F(Templated, ARuntimeThatGoesDuringAQmlAnimationLeavesTheNextOneTicking) {
    Write("Prefabs/Test/Tabs.qml", R"(
import QtQuick
ListView {
    width: 300; height: 100
    orientation: ListView.Horizontal
    model: 3
    delegate: Item { width: 100; height: 100 }
    highlightMoveDuration: 0
}
)");
    // The harm would show in the runtime that comes after, so there are two passes: the second
    // makes and moves a list on a runtime that has replaced one in mid-animation.
    for (int run = 0; run < 2; ++run) {
        const auto tabs = Templates::Instantiate<Object>("Prefabs/Test/Tabs", nullptr);
        ASSERT_TRUE(tabs) << "run " << run;
        Frames(1);
        // Moving from row 0 to row 2 sets the highlight going. The single frame that follows lets
        // it begin, and the runtime is replaced before the list has been stepped any further.
        tabs->View()->Root()->setProperty("currentIndex", 2);
        Frames(1);
        StartRuntime();
        Frames(2);
    }
}

TEST_F(Templated, AToggleReportsThePlayersChangeDuringTheFrame) {
    const auto screen = Templates::Instantiate<Object>("Prefabs/Test/Screen", nullptr);
    std::vector<bool> heard;
    // The handler writes into a local list, and the switch is off before the click, so one click
    // can only turn it on. Right after the click the list is still empty, because the change is
    // passed on in the next frame.
    screen->Find<engine::Toggle>("Sound").OnChanged([&heard](bool on) { heard.push_back(on); });
    screen->Find<engine::Toggle>("Sound").SetOn(false);
    Frames(1);
    Click({200, 340});
    EXPECT_TRUE(heard.empty());
    Frames(1);
    EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST_F(Templated, AClonedRowIsANewCopyUnderTheSameParent) {
    const auto screen = Templates::Instantiate<Object>("Prefabs/Test/Screen", nullptr);
    const auto rows = screen->Find<engine::Group>("Rows");
    const auto first = Templates::InstantiateIn<Object>("Prefabs/Test/Row", rows);
    // The first row is hidden before it is copied, and the copy must come out active all the same:
    // a clone starts from the template and not from the state of its model.
    first->SetActive(false);
    const auto second = Templates::CloneSibling(*first);
    ASSERT_TRUE(second);
    // The new row's parent in the scene is the screen, although its item sits inside Rows. Objects
    // and QML items form two trees, and the count two lines below looks at the second.
    EXPECT_EQ(second->Parent(), screen.Get());
    EXPECT_TRUE(second->ActiveSelf());
    EXPECT_EQ(rows.Link().item->childItems().size(), 2);
    second->Find<engine::Text>("Label").SetText("second");
    EXPECT_EQ(first->Find<engine::Text>("Label").Value(), "");
}

TEST_F(Templated, RayCastFindsTheFrontMostEnabledCollider) {
    auto far = Scene::Create<Object>(nullptr, "far");
    auto near = Scene::Create<Object>(nullptr, "near");
    far->SetPosition({0, 0, 0});
    near->SetPosition({0.2f, 0, -1});
    for (const auto& each : {far, near}) {
        // A width of 1 makes far reach from x -0.5 to 0.5 and near from -0.3 to 0.7. The point 0.1
        // is therefore in both, and near wins with its smaller z of -1; -0.4 is in far alone.
        each->AddSprite().SetSize({1, 1.4f});
        each->AddCollider();
    }
    struct Case {
        const char* what;
        engine::Vec2 point;
        const char* expected;
    };
    const Case cases[] = {
        {"overlap", {0.1f, 0}, "near"}, {"far only", {-0.4f, 0}, "far"}, {"neither", {3, 3}, ""}};
    for (const Case& each : cases) {
        const auto hit = engine::Collider::RayCast(each.point);
        EXPECT_EQ(hit ? hit->Name() : "", each.expected) << each.what;
    }
    near->SetRotation(engine::Quat::Euler(0, 180, 20));  // face up, tilted: still under the finger
    // This point is the centre of near, so turning it in place cannot move it away. What is tested
    // is that a collider seen from behind, after the half turn about y, is still hit.
    EXPECT_EQ(engine::Collider::RayCast({0.2f, 0})->Name(), "near");
    near->GetCollider()->enabled = false;
    // The same overlap point as before now gives far: a disabled collider neither answers nor
    // hides what lies behind it.
    EXPECT_EQ(engine::Collider::RayCast({0.1f, 0})->Name(), "far");
}

TEST_F(Templated, AWorldViewDrawsNearerSpritesInFront) {
    Write("Images/Red.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                            R"(<rect width="10" height="10" fill="#ff0000"/></svg>)");
    Write("Images/Blue.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                             R"(<rect width="10" height="10" fill="#0000ff"/></svg>)");
    const auto screen = Templates::Instantiate<Object>("Prefabs/Test/Screen", nullptr);
    auto table = Scene::Create<Object>(screen.Get(), "Table");
    auto blue = Scene::Create<Object>(table.Get(), "blue");
    auto red = Scene::Create<Object>(table.Get(), "red");
    // The view's rectangle starts at canvas y 1000; world y -1 is canvas y 1152.
    red->SetPosition({0, -1, -0.5f});
    blue->SetPosition({0.5f, -1, 0});
    red->AddSprite().SetPicture("Images/Red");
    blue->AddSprite().SetPicture("Images/Blue");
    screen->Find<engine::WorldView>("Table").Show(table);
    Frames(1);
    // At 192 pixels to a unit red's centre is at x 540 and blue's at 636. The point 580 is 40
    // right of the one and 56 left of the other, so both sprites cover it; 696 is 60 right of
    // blue's centre and clear of red.
    const QImage shot = runtime->Window()->grabWindow();
    auto colour = [&shot](int x, int y) { return shot.pixelColor(x, y).name().toStdString(); };
    EXPECT_EQ(colour(540 + 40, 1152), "#ff0000") << "the nearer red sprite lies over the blue one";
    EXPECT_EQ(colour(540 + 96 + 60, 1152), "#0000ff");
    // With red hidden the same point must turn blue, which shows that the blue sprite was there
    // and merely covered.
    red->SetActive(false);
    Frames(1);
    EXPECT_EQ(runtime->Window()->grabWindow().pixelColor(540 + 40, 1152).name().toStdString(), "#0000ff");
}

// A background picture holds the stepped clock from its request until it is in place, and lets go of it
// when its template goes first; a token left behind would stall every later frame of the driver.
TEST_F(Templated, ABackgroundPictureHoldsTheSteppedClockUntilItIsInPlaceOrItsTemplateGoes) {
    const std::pair<std::string, std::string> pictures[] = {{"Red", "#ff0000"}, {"Blue", "#0000ff"}};
    for (const auto& [name, fill] : pictures) {
        // The raw strings are split around the fill attribute, so that the colour lands between
        // its quotation marks.
        Write("Images/" + name + ".svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                                         R"(<rect width="10" height="10" fill=")" +
                                             fill + R"("/></svg>)");
        // An asynchronous image loads in the background, so its picture is still on the way when
        // the template is made. The source is relative to the template's own file and goes two
        // folders up from Prefabs/Test.
        Write("Prefabs/Test/" + name + ".qml",
              "import QtQuick\nItem { Image { asynchronous: true; width: 10; height: 10; source: "
              "\"../../Images/" +
                  name + ".svg\" } }\n");
    }
    const auto shown = Templates::Instantiate<Object>("Prefabs/Test/Red", nullptr);
    EXPECT_EQ(engine::PictureLoads::Pending(), 1);
    EXPECT_GT(engine::PendingWork::Count(), 0) << "the driver's frame waits for it";
    engine::PictureLoads::Settle(kLongestPictureWaitMs);
    EXPECT_EQ(engine::PictureLoads::Pending(), 0);
    EXPECT_EQ(runtime->Window()->grabWindow().pixelColor(5, 5).name().toStdString(), "#ff0000");

    // A different picture from the first, because QML caches images by their source: the red one
    // might be ready at once, and there would be no load to interrupt.
    const auto dropped = Templates::Instantiate<Object>("Prefabs/Test/Blue", nullptr);
    EXPECT_EQ(engine::PictureLoads::Pending(), 1);
    Scene::Destroy(dropped);
    runtime->Step(engine::Runtime::kFrameSeconds);  // frees the template, with no event let in
    EXPECT_EQ(engine::PictureLoads::Pending(), 0);
    EXPECT_EQ(engine::PendingWork::Count(), 0);
}

// Every template of the game, found on disk, so that each new screen is checked without a new test. A
// template that a screen class registers is made as that screen, so its handles bind; the others (rows,
// scenes) are made as plain objects. The kit's components are parts of templates, not templates: they
// are made, in all their states, by the kit sheet, which is one of the templates.
TEST(EveryTemplate, LoadsWithoutAQmlWarningAndEveryHandleOfItsScreenBinds) {
    const std::filesystem::path resources = SPADES_RESOURCES;
    // Declared before the runtime, so that it is destroyed after it: a Qt application goes on
    // using the program arguments it was given for as long as it lives.
    testsupport::ProgramArguments arguments;
    const auto runtimeFolder =
        std::filesystem::temp_directory_path() / ("engine-test-" + std::to_string(::getpid()));
    const auto runtime = testsupport::StartHeadless(arguments, runtimeFolder, resources);
    int checked = 0;
    std::set<std::string> madeAsScreens;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources / "Prefabs")) {
        if (entry.path().extension() != ".qml") {
            continue;
        }
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        if (text.str().find("pragma Singleton") != std::string::npos) {
            continue;  // a singleton is reached through its module, not made on its own
        }
        // The name that Instantiate and the registry use: a file Prefabs/Test/Row.qml under the
        // resources becomes "Prefabs/Test/Row".
        const auto path = std::filesystem::relative(entry.path(), resources).replace_extension().string();
        // Null when no screen class is registered for this path, in which case the template is
        // made as a plain object below.
        const engine::ScreenRegistry::Screen* screen = engine::ScreenRegistry::Find(path);
        // Running totals, noted before the template is made and compared after it has been
        // stepped, has its pictures and is drawn. A message from any of these stages is then
        // reported under this template's path.
        const int warnings = Templates::WarningCount();
        const int errors = engine::Log::ErrorCount();
        const int unbound = Templates::BindingErrors();
        const auto made = screen != nullptr ? screen->make() : Templates::Instantiate<Object>(path, nullptr);
        runtime->Step(engine::Runtime::kFrameSeconds);
        engine::PictureLoads::Settle(kLongestPictureWaitMs);  // a missing picture warns as it fails to load
        runtime->Window()->grabWindow();  // draws it, so that warnings from drawing show too
        EXPECT_TRUE(made) << path;
        EXPECT_EQ(Templates::WarningCount(), warnings) << path;
        EXPECT_EQ(Templates::BindingErrors(), unbound) << path << ": a handle its template lacks";
        EXPECT_EQ(engine::Log::ErrorCount(), errors) << path;
        // Destroyed and stepped before the next file is opened, so that a late message from this
        // template does not fall into the counts of the next one.
        Scene::Destroy(made);
        runtime->Step(engine::Runtime::kFrameSeconds);
        if (screen != nullptr) {
            madeAsScreens.insert(path);
        }
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no template was found under " << resources;
    EXPECT_FALSE(engine::ScreenRegistry::All().empty()) << "no screen class registered itself";
    // The walk above starts from the files and would not notice a screen class whose template was
    // renamed or moved. This goes the other way, from the registered classes to the files.
    for (const auto& screen : engine::ScreenRegistry::All()) {
        EXPECT_TRUE(madeAsScreens.contains(screen.templatePath)) << "no template at " << screen.templatePath;
    }
    std::filesystem::remove_all(runtimeFolder);
}

}  // namespace

namespace {

// A short tone as a WAV file: 8-bit mono, 8 kHz.
std::string Tone() {
    // At 8000 samples a second these last a tenth of a second.
    const int samples = 800;
    std::string wav = "RIFF";
    // WAV numbers are little-endian, so the low byte goes first whatever the machine's own order:
    // 836 is 0x344 and is written as 44 03 00 00.
    auto put32 = [&wav](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            wav += static_cast<char>((v >> (8 * i)) & 0xff);
        }
    };
    auto put16 = [&wav](std::uint16_t v) {
        wav += static_cast<char>(v & 0xff);
        wav += static_cast<char>(v >> 8);
    };
    // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk with its
    // header, 8 for the data header and the 800 samples, 836 in all.
    put32(36 + samples);
    wav += "WAVEfmt ";
    // The format chunk holds 16 bytes: PCM, one channel, 8000 samples a second, 8000 bytes a
    // second, one byte for a sample of all channels, and 8 bits. The byte rate and the block size
    // follow from the others, so a change of rate, width or channels must be carried into them.
    put32(16);
    put16(1);
    put16(1);
    put32(8000);
    put32(8000);
    put16(1);
    put16(8);
    wav += "data";
    put32(samples);
    for (int i = 0; i < samples; ++i) {
        // Eight-bit WAV samples are unsigned with silence at 0x80, so these two values lie 32
        // below and 32 above it. A period of 16 samples at 8000 a second makes a square wave of
        // 500 Hz.
        wav += static_cast<char>(i % 16 < 8 ? 0x60 : 0xa0);
    }
    return wav;
}

class Sound : public enginetest::QtTest {};

TEST_F(Sound, PlaysThroughTheMixerOrStaysSilentWithoutADevice) {
    Write("Audio/Tone.wav", Tone());
    EXPECT_TRUE(engine::Audio::SetVolume("MusicVol", -6));
    EXPECT_TRUE(engine::Audio::SetVolume("SFXVol", -80));
    // A name that the mixer does not know is refused through the result, so a misspelt name can be
    // noticed by its caller.
    EXPECT_FALSE(engine::Audio::SetVolume("VoiceVol", 0));
    EXPECT_EQ(engine::Audio::Volume("MusicVol"), -6);
    // From here on the expectations concern what the player says about itself and not what is
    // heard, so they are the same on a machine without a sound device.
    engine::Audio::PlayMusic("Audio/Tone");
    for (int i = 0; i < 12; ++i) {
        engine::Audio::PlayEffect("Audio/Tone");  // more than there are voices: the oldest gives way
    }
    Frames(10);
    EXPECT_EQ(engine::Audio::MusicPath(), "Audio/Tone");
    engine::Audio::PauseMusic();
    EXPECT_TRUE(engine::Audio::MusicPaused());
    // Playing and paused are two separate answers: pausing leaves the first one true, and it takes
    // StopMusic to make it false.
    EXPECT_TRUE(engine::Audio::MusicPlaying()) << "a paused track is still on the source";
    engine::Audio::ResumeMusic();
    EXPECT_FALSE(engine::Audio::MusicPaused());
    EXPECT_EQ(engine::Audio::MusicPath(), "Audio/Tone");
    engine::Audio::StopMusic();
    EXPECT_FALSE(engine::Audio::MusicPlaying());
    engine::Audio::Shutdown();
}

}  // namespace
