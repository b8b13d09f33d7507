// The kit sheet shows every component of the kit in its states, so these checks hold for the whole kit.

#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kit/KitScene.h"

namespace {

using ::testing::IsEmpty;

// The fixture loads the kit sheet afresh for each test, and most checks walk its visible items by
// Qt class name. A component added to the sheet therefore comes under the general checks for
// fonts, sizes and fit with no new test. Other checks look up items by objectName, so those names
// are a contract between the sheet and these tests. The tests that scroll the list or add a row
// leave the others unaffected, since each has its own scene.
constexpr int kSmallestType = 30;
constexpr int kSmallestTarget = 84;
// Reading an enum with property() gives a plain number, so the value is spelled out here.
constexpr int kImageError = 3;  // Image.Error
const QStringList kGameFonts{"Cabin", "Roboto Slab"};

// Both parts must match: a file that cannot be opened outside an Images folder still counts as a
// warning.
bool IsMissingPicture(const QString& warning) {
    return warning.contains("Cannot open: ") && warning.contains("/Images/");
}

// Labels an item for failure messages. An item with no name borrows that of its nearest named
// ancestor, so an unnamed text "Shop" within Store reads: inside Store (QQuickText) "Shop". The
// name stays empty if no ancestor has one.
std::string Describe(const QQuickItem& item) {
    QString name = item.objectName();
    for (const QQuickItem* parent = item.parentItem(); parent && name.isEmpty();
         parent = parent->parentItem()) {
        if (!parent->objectName().isEmpty()) {
            name = "inside " + parent->objectName();
        }
    }
    // The three values go in with a single arg call, so a percent sign in an item's text is not
    // taken for a placeholder.
    return QString("%1 (%2) \"%3\"")
        .arg(name, item.metaObject()->className(), item.property("text").toString())
        .toStdString();
}

class KitSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        sheet = KitScene::FromFile("Prefabs/Dev/KitSheet.qml");
        // Load records a warning whenever it ends up with no root, so front() has something to
        // return here. A fatal failure in SetUp also keeps the test body from running.
        ASSERT_NE(sheet->Root(), nullptr) << sheet->Warnings().front().toStdString();
    }

    // Matches derived classes as well, so asking for QQuickAbstractButton finds buttons, switches
    // and tabs alike. An item inside a hidden parent is left out, but one merely scrolled out of
    // view is kept.
    std::vector<QQuickItem*> Visible(const char* className) const {
        std::vector<QQuickItem*> found;
        for (QQuickItem* item : sheet->Items()) {
            if (item->isVisible() && item->inherits(className)) {
                found.push_back(item);
            }
        }
        return found;
    }

    std::unique_ptr<KitScene> sheet;
};

TEST_F(KitSheetTest, LoadsWithoutWarnings) {
    std::vector<std::string> warnings;
    for (const QString& warning : sheet->Warnings()) {
        if (!IsMissingPicture(warning)) {
            warnings.push_back(warning.toStdString());
        }
    }
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(KitSheetTest, ShowsOnlyPicturesThatAreDrawn) {
    // Without the icon folder each icon would be reported as missing, so the test is skipped
    // instead of failing.
    if (!QDir(KitScene::ResourcesFolder() + "/Images/Icons").exists()) {
        GTEST_SKIP() << "no icons have been drawn into Images/Icons yet";
    }
    std::vector<std::string> missing;
    for (QQuickItem* image : Visible("QQuickImage")) {
        if (image->property("status").toInt() == kImageError) {
            missing.push_back(image->property("source").toString().toStdString());
        }
    }
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(KitSheetTest, SetsAllTextInTheGameFontsAtReadableSizes) {
    std::vector<QQuickItem*> texts = Visible("QQuickText");
    std::vector<QQuickItem*> inputs = Visible("QQuickTextInput");
    texts.insert(texts.end(), inputs.begin(), inputs.end());
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(texts.empty());
    for (QQuickItem* text : texts) {
        const QFont font = text->property("font").value<QFont>();
        // pixelSize is -1 for a font sized in points, so such text fails here too.
        EXPECT_GE(font.pixelSize(), kSmallestType) << Describe(*text);
        EXPECT_TRUE(kGameFonts.contains(font.family()))
            << Describe(*text) << " is set in " << font.family().toStdString();
        // QFont gives the family asked for and QFontInfo the one actually used, so they differ
        // when Qt has put another font in its place.
        EXPECT_EQ(QFontInfo(font).family(), font.family())
            << Describe(*text) << ": the font is not installed";
    }
}

TEST_F(KitSheetTest, GivesEveryControlAFingerSizedTarget) {
    std::vector<QQuickItem*> controls;
    // Sliders, combo boxes and text fields do not derive from the abstract button, so they are
    // listed separately.
    for (const char* kind : {"QQuickAbstractButton", "QQuickSlider", "QQuickComboBox", "QQuickTextField"}) {
        std::vector<QQuickItem*> found = Visible(kind);
        controls.insert(controls.end(), found.begin(), found.end());
    }
    ASSERT_FALSE(controls.empty());
    for (QQuickItem* control : controls) {
        EXPECT_GE(control->width(), kSmallestTarget) << Describe(*control);
        EXPECT_GE(control->height(), kSmallestTarget) << Describe(*control);
    }
}

TEST_F(KitSheetTest, KeepsTextThatDoesNotFitWithinItsBox) {
    for (QQuickItem* text : Visible("QQuickText")) {
        // The extra pixel allows for rounding in text measurement. For elided text, the content
        // size is that of the shortened text.
        EXPECT_LE(text->property("contentWidth").toDouble(), text->width() + 1) << Describe(*text);
        EXPECT_LE(text->property("contentHeight").toDouble(), text->height() + 1) << Describe(*text);
    }

    // The second row's title and description are far too long for it.
    QQuickItem* row = sheet->Find("row:RedVelvet");
    ASSERT_NE(row, nullptr);
    int cut = 0;
    for (QQuickItem* text : Visible("QQuickText")) {
        if (text->parentItem() && row->isAncestorOf(text)) {
            // Each text is mapped into the row's coordinates, because it may be nested several
            // items deep.
            const QRectF box = text->mapRectToItem(row, QRectF(0, 0, text->width(), text->height()));
            EXPECT_TRUE(QRectF(0, 0, row->width(), row->height()).contains(box)) << Describe(*text);
            // The flag adds 0 or 1, so the total is the number of shortened texts in the row.
            cut += text->property("truncated").toBool();
        }
    }
    EXPECT_EQ(cut, 2) << "the long title and description should both be elided";
}

TEST_F(KitSheetTest, NamesTheControlThatTheGameTalksTo) {
    struct Case {
        const char* name;
        const char* kind;
    };
    const Case cases[] = {
        {"Start", "QQuickButton"},     {"Multiplayer", "QQuickButton"}, {"Store", "QQuickButton"},
        {"Close", "QQuickButton"},     {"Back", "QQuickButton"},        {"Bags", "QQuickSwitch"},
        {"Target", "QQuickComboBox"},  {"Music", "QQuickSlider"},       {"roomCodeInput", "QQuickTextField"},
        {"Tables", "QQuickFlickable"}, {"Period", "QQuickTabBar"},      {"Weekly", "QQuickTabButton"},
        {"Coins", "QQuickText"},       {"Title", "QQuickText"},         {"MusicCaption", "QQuickText"},
        {"Name", "QQuickText"},        {"Description", "QQuickText"},   {"Picture", "QQuickImage"},
        {"Panel", "QQuickItem"},       {"News", "QQuickItem"},          {"Banner", "QQuickItem"},
    };
    for (const Case& test : cases) {
        const QQuickItem* item = sheet->Find(test.name);
        ASSERT_NE(item, nullptr) << test.name;
        EXPECT_TRUE(item->inherits(test.kind)) << test.name << " is a " << item->metaObject()->className();
    }
    for (const char* text : {"Coins", "Title", "MusicCaption", "Name"}) {
        // In other formats, markup typed into a name could be interpreted instead of shown as
        // written.
        EXPECT_EQ(sheet->Find(text)->property("textFormat").toInt(), Qt::PlainText) << text;
    }
}

TEST_F(KitSheetTest, ScrollsItsListDownToTheLastRow) {
    QQuickItem* list = sheet->Find("Tables");
    QQuickItem* last = sheet->Find("row:AfterHours");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->width(), list->width());

    const QRectF view(0, 0, list->width(), list->height());
    // Maps the row again on each call, so the second call sees where scrolling has moved it.
    auto shown = [&] {
        return view.contains(last->mapRectToItem(list, QRectF(0, 0, last->width(), last->height())));
    };
    // The row has to start out of view, or the check after scrolling would prove nothing.
    EXPECT_FALSE(shown());
    // The furthest scroll position: content 2000 high in a list 900 high ends at 1100.
    list->setProperty("contentY", list->property("contentHeight").toDouble() - list->height());
    EXPECT_TRUE(shown());
}

TEST_F(KitSheetTest, StacksTheRowsThatTheGameAddsToItsListContent) {
    QQuickItem* list = sheet->Find("Tables");
    QQuickItem* last = sheet->Find("row:AfterHours");
    ASSERT_TRUE(list && last);
    auto* content = list->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(content, nullptr);
    // Read before the row is added, as the last check measures the growth.
    const double heightBefore = list->property("contentHeight").toDouble();

    // Add draws a frame before it returns, so the column has already placed the row when its
    // position is read.
    QQuickItem* added = sheet->Add("import Kit\nListRow { title: 'Harbour' }", *content);
    ASSERT_NE(added, nullptr);
    // The QML gives the row no width, so it has to get the list's width from where it is placed.
    EXPECT_EQ(added->width(), list->width());
    EXPECT_GE(added->y(), last->y() + last->height()) << "a new row goes under the last one";
    // At least the row's own height, which leaves room for spacing between rows.
    EXPECT_GE(list->property("contentHeight").toDouble(), heightBefore + added->height());
}

}  // namespace
