// How the kit's controls answer a finger: buttons sink, popups take what is meant for the screen under
// them, and a dropdown opens and chooses.

#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QStringList>
#include <QUrl>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "kit/KitScene.h"

namespace {

// The tests build small QML scenes from text through KitScene, act on them with synthetic mouse
// events or property writes, and judge the result by grabbed pixels or by item properties. Items
// are looked up by objectName, so a name in the QML text and the one passed to Find have to change
// together. Colours are compared with a tolerance, through ColourDistance and kSameColour. A Grab
// is often there for its side effect: drawing a frame settles the layout before positions are
// read.
constexpr int kSameColour = 12;    // largest difference in any channel that the eye would not see
// The long line has to move within this time, so a ticker that waits longer before it starts would
// fail the check.
constexpr int kTickerWatch = 200;  // milliseconds

// Takes the largest difference of the three channels, not their sum, and ignores alpha. For (10,
// 200, 0) and (16, 190, 0) the differences are 6, 10 and 0, so the distance is 10 and the colours
// count as the same.
int ColourDistance(QColor a, QColor b) {
    return std::max(
        {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// A black stage with one button of the kit on it, named "Control".
QByteArray OnStage(const QByteArray& kind) {
    // The kind is pasted in as the QML type name. Only the width is set here; the height is the
    // kind's own, which is why Sample reads it from the item.
    return "import QtQuick\nimport Kit\n"
           "Rectangle { width: 600; height: 400; color: 'black'\n" +
           kind + " { objectName: 'Control'; text: 'Go'; x: 100; y: 100; width: 400 } }";
}

// Where the face of a button shows and where only its lip does, as pixels of the scene.
struct ButtonPixels {
    // Shows the stage's colour when the face has moved down from the top edge.
    QColor faceTop;
    QColor lipBottom;
};

// Reads one column through the middle of the button, three pixels in from its top and bottom
// edges. With x 100, y 100, width 400 and a height of 120, that is column 300, rows 103 and 217.
// Scene coordinates serve directly as image pixels, which holds at a device pixel ratio of 1.
ButtonPixels Sample(KitScene& scene, const QQuickItem& button) {
    const QImage image = scene.Grab();
    const QPointF topLeft = button.mapToScene(QPointF(0, 0));
    const int x = int(topLeft.x() + button.width() / 2);
    const int top = int(topLeft.y()) + 3;
    const int bottom = int(topLeft.y() + button.height()) - 3;
    return {image.pixelColor(x, top), image.pixelColor(x, bottom)};
}

TEST(KitButtons, SinkOntoTheirLipWhilePressedAndLieFlatWhileDisabled) {
    const QByteArray kinds[] = {"Button", "MainButton", "IconButton", "TabButton"};
    // Must stay the colour that OnStage gives its rectangle, since matching it is how the test
    // knows that nothing is drawn at a point.
    const QColor stage = Qt::black;
    for (const QByteArray& kind : kinds) {
        SCOPED_TRACE(kind.toStdString());
        auto scene = KitScene::FromText(OnStage(kind));
        QQuickItem* button = scene->Find("Control");
        ASSERT_NE(button, nullptr) << scene->Warnings().front().toStdString();

        const ButtonPixels standing = Sample(*scene, *button);
        EXPECT_GT(ColourDistance(standing.faceTop, stage), kSameColour) << "the face should reach the top";
        EXPECT_GT(ColourDistance(standing.lipBottom, stage), kSameColour) << "the lip should show below";

        // Press sends no release, so the button is still held down when the next sample is taken.
        scene->Press(scene->CentreOf(*button));
        const ButtonPixels pressed = Sample(*scene, *button);
        EXPECT_LE(ColourDistance(pressed.faceTop, stage), kSameColour) << "the face should have sunk";
        EXPECT_GT(ColourDistance(pressed.lipBottom, stage), kSameColour) << "the face should cover the lip";
        scene->Release(scene->CentreOf(*button));
        EXPECT_GT(ColourDistance(Sample(*scene, *button).faceTop, stage), kSameColour)
            << "the face should rise again";

        // Comes after the release, so the flat look measured next is due to the disabled state and
        // not to a press still going on.
        button->setEnabled(false);
        const ButtonPixels disabled = Sample(*scene, *button);
        EXPECT_LT(button->opacity(), 1.0) << "a disabled button should fade";
        EXPECT_LE(ColourDistance(disabled.faceTop, stage), kSameColour) << "a disabled button lies flat";
    }
}

TEST(KitPopup, TakesEveryTapMeantForWhatLiesUnderIt) {
    auto scene = KitScene::FromText(R"(
        import QtQuick
        import Kit
        Item {
            width: Theme.canvasWidth
            height: Theme.canvasHeight
            Button { objectName: "Under"; property int taps: 0; anchors.fill: parent; onClicked: taps++ }
            Popup {
                objectName: "Confirm"
                anchors.fill: parent
                MainButton { objectName: "Yes"; property int taps: 0; onClicked: taps++ }
            }
        })");
    QQuickItem* under = scene->Find("Under");
    QQuickItem* yes = scene->Find("Yes");
    // The QML above names no Panel; the item comes from inside the Popup component.
    QQuickItem* panel = scene->Find("Panel");
    ASSERT_TRUE(under && yes && panel);
    EXPECT_TRUE(panel->isAncestorOf(yes)) << "the content should lie on the panel, which is what slides";

    const QPointF outsidePanel(20, 20);
    // Ten pixels in from the panel's left edge at half its height: on the panel, but meant to miss
    // the button in it.
    const QPointF besidePanelContent = panel->mapToScene(QPointF(10, panel->height() / 2));
    scene->Tap(outsidePanel);
    scene->Tap(besidePanelContent);
    scene->Tap(*yes);
    // Under fills the same area as the popup, so a tap let through at any of the three points
    // could raise its count.
    EXPECT_EQ(under->property("taps").toInt(), 0);
    EXPECT_EQ(yes->property("taps").toInt(), 1);

    // Sliding moves the panel by its y; nothing may pull it back while it moves.
    panel->setY(-panel->height());
    // Drawing a frame runs any layout still pending, which is when a positioner would put the
    // panel back.
    scene->Grab();
    EXPECT_EQ(panel->y(), -panel->height());
}

TEST(KitDropdown, OpensUnderItselfAndChoosesTheOptionTapped) {
    auto scene = KitScene::FromText(R"(
        import QtQuick
        import Kit
        Item {
            width: Theme.canvasWidth
            height: Theme.canvasHeight
            Dropdown {
                objectName: "Target"
                property int chosen: -1
                x: Theme.margin
                y: 400
                width: 600
                onActivated: index => chosen = index
            }
        })");
    QQuickItem* dropdown = scene->Find("Target");
    ASSERT_NE(dropdown, nullptr);
    // The game hands a dropdown its options as a list of strings.
    dropdown->setProperty("model", QStringList{"250 points", "350 points", "500 points"});
    // Finds an option by its text among the visible delegates. Items walks the whole window, so
    // options in the popup's overlay are found too. Null means that no such option is showing,
    // which the test relies on both for the open and for the closed list.
    auto option = [&](const QString& text) -> QQuickItem* {
        for (QQuickItem* item : scene->Items()) {
            if (item->isVisible() && item->inherits("QQuickItemDelegate") && item->property("text") == text) {
                return item;
            }
        }
        return nullptr;
    };

    scene->Tap(*dropdown);
    scene->Grab();
    QQuickItem* last = option("500 points");
    ASSERT_NE(last, nullptr) << "the options should show once the dropdown is tapped";
    // The option and the dropdown have different parents, so both edges are mapped to the scene
    // before they are compared.
    EXPECT_GE(last->mapToScene(QPointF(0, 0)).y(), dropdown->mapToScene(QPointF(0, dropdown->height())).y());
    EXPECT_GE(last->height(), 84);

    scene->Tap(*last);
    scene->Grab();
    EXPECT_EQ(dropdown->property("currentIndex").toInt(), 2);
    // Starts at -1 and is written only by onActivated, so 2 shows that the signal was sent with
    // the third option's index, not merely that currentIndex changed.
    EXPECT_EQ(dropdown->property("chosen").toInt(), 2);
    EXPECT_EQ(dropdown->property("displayText").toString(), "500 points");
    EXPECT_EQ(option("250 points"), nullptr) << "the options should close once one is chosen";
}

TEST(KitTicker, RunsALineTooLongForTheStripAndCentresAShortOne) {
    auto scene = KitScene::FromText(R"(
        import QtQuick
        import Kit
        Column {
            width: Theme.canvasWidth
            Ticker { objectName: "Short"; width: parent.width; text: "Win the weekly board" }
            Ticker {
                objectName: "Long"
                width: parent.width
                text: "Win the weekly board and take home its table, then the monthly one, then the whole city"
            }
        })");
    QQuickItem* shortStrip = scene->Find("Short");
    QQuickItem* longStrip = scene->Find("Long");
    ASSERT_TRUE(shortStrip && longStrip);
    // The strip exposes its moving text as a property; if that is missing or holds no item, the
    // cast gives null and the assertion below stops the test.
    auto* shortLine = shortStrip->property("label").value<QQuickItem*>();
    auto* longLine = longStrip->property("label").value<QQuickItem*>();
    ASSERT_TRUE(shortLine && longLine);

    const double shortStart = shortLine->x();
    const double longStart = longLine->x();
    QElapsedTimer clock;
    clock.start();
    // Animations need the event loop to advance, so the wait keeps drawing and processing events;
    // a plain sleep would leave the line where it was.
    while (clock.elapsed() < kTickerWatch) {
        scene->Grab();
        QCoreApplication::processEvents();
    }
    EXPECT_NEAR(shortStart + shortLine->width() / 2, shortStrip->width() / 2, 1);
    EXPECT_EQ(shortLine->x(), shortStart) << "a line that fits should stand still";
    EXPECT_LT(longLine->x(), longStart) << "a line too long should run to the left";
}

}  // namespace

// A scrolling picture shows, at each point of its box, the point of the picture that the offset brings
// there, wrapping round: a picture red on the left and blue on the right, or red above and blue below.
TEST(KitScrollingImage, ShowsThePictureMovedByItsOffsetWrappingRound) {
    // The process id keeps test processes that run at the same time from sharing one file.
    const std::filesystem::path picture =
        std::filesystem::temp_directory_path() / ("kit-halves-" + std::to_string(::getpid()) + ".svg");
    // Four coloured quarters tell a sideways shift from a vertical one. The stream is a temporary,
    // so the file is flushed and closed at the end of this statement, before the scene reads it.
    std::ofstream(picture) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">)"
                           << R"(<rect width="100" height="100" fill="#FF0000"/>)"
                           << R"(<rect x="100" width="100" height="100" fill="#0000FF"/>)"
                           << R"(<rect y="100" width="100" height="100" fill="#00FF00"/>)"
                           << R"(<rect x="100" y="100" width="100" height="100" fill="#FFFFFF"/></svg>)";
    auto scene = KitScene::FromText(R"(
        import QtQuick
        import Kit
        Rectangle {
            width: 600; height: 400; color: "black"
            ScrollingImage { objectName: "Sky"; x: 100; y: 100; width: 200; height: 200 }
        })");
    QQuickItem* sky = scene->Find("Sky");
    ASSERT_NE(sky, nullptr);
    sky->setProperty("source", QUrl::fromLocalFile(QString::fromStdString(picture.string())));
    const QColor red(0xFF, 0, 0), blue(0, 0, 0xFF), green(0, 0xFF, 0), white(0xFF, 0xFF, 0xFF);
    struct Case {
        double x, y;
        QColor topLeft, topRight;  // the box's upper quarters
    };
    // Offsets count in whole pictures. At 0.5 the point 50 pixels into the box shows picture
    // column 50 + 100 = 150, which is blue; 1.5 and -0.5 wrap to the same column, and 3 wraps back
    // to the start.
    const Case cases[] = {
        {0, 0, red, blue}, {0.5, 0, blue, red},    {1.5, 0, blue, red},      {-0.5, 0, blue, red},
        {3, 0, red, blue}, {0, 0.5, green, white}, {0.5, 0.5, white, green},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << each.x << ", " << each.y);
        sky->setProperty("offsetX", each.x);
        sky->setProperty("offsetY", each.y);
        const QImage image = scene->Grab();
        // The box starts at 100, 100 and is 200 wide, so 150 and 250 are the middles of its upper
        // quarters, and 50 lies outside it to the left.
        EXPECT_LE(ColourDistance(image.pixelColor(150, 150), each.topLeft), kSameColour);
        EXPECT_LE(ColourDistance(image.pixelColor(250, 150), each.topRight), kSameColour);
        EXPECT_LE(ColourDistance(image.pixelColor(50, 150), Qt::black), kSameColour)
            << "nothing outside the box";
    }
    // Failed EXPECT checks do not leave the test, so the file is removed after them too.
    std::filesystem::remove(picture);
}
