/*
 * Checks what popups show, which action an answer runs, when they close and which screens they
 * block. Most tests make one with PopupUI::ShowUI, fill it with SetData or SetInviteData, tap a
 * button by name and let time pass with Seconds. An answer starts a slide-out of about half a
 * second, and the chosen action runs at its end, so checks are made shortly before and after that
 * moment. A Ref turns false once its popup is destroyed, which is how the tests see that it has
 * gone.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Handles.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "platform/Clipboard.h"
#include "ui/PopupUI.h"
#include "ui/ShellScene.h"

namespace {

using engine::Ref;
using spades::PopupType;
using spades::PopupUI;

// A popup with every button the shared popup answers to.
constexpr auto kEveryButton = "Prefabs/Test/EveryButton";
// It has a message but no title, and the buttons stand side by side, so that one template can take
// any of the four answers in turn.
constexpr auto kEveryButtonQml = R"(
import QtQuick
import Kit
Popup {
    Column {
        width: parent.width
        Label { objectName: "Message"; width: parent.width; text: "Code 4821" }
        Row {
            Button { objectName: "Yes"; width: 190; text: "Yes" }
            Button { objectName: "No"; width: 190; text: "No" }
            Button { objectName: "Copy"; width: 190; text: "Copy" }
            Button { objectName: "Shop"; width: 190; text: "Shop" }
        }
    }
}
)";

class Popup : public uitest::ShellScene {
protected:
    void SetUp() override {
        ShellScene::SetUp();
        WriteTemplate(kEveryButton, kEveryButtonQml);
    }
};

std::string TextOf(const PopupUI& popup, const char* name) {
    return popup.Find<engine::Text>(name).Value();
}

TEST_F(Popup, SetDataKeepsTheTemplatesTextsWhereItIsGivenNone) {
    const Ref<PopupUI> alert = PopupUI::ShowUI(PopupType::PopupOneButton);
    // Empty texts mean "leave as it is", so the title from the template is still there to be read.
    alert->SetData("", "", {}, {});
    EXPECT_EQ(TextOf(*alert, "Title"), "ALERT");
    alert->SetData("Not enough coins!", "You don't have enough coins", {}, {});
    EXPECT_EQ(TextOf(*alert, "Title"), "Not enough coins!");
    EXPECT_EQ(TextOf(*alert, "Message"), "You don't have enough coins");

    const Ref<PopupUI> boston = PopupUI::ShowUI(PopupType::PopupBoston);
    boston->SetData("", "", {}, {});
    EXPECT_EQ(TextOf(*boston, "Message"), "Your team made all 13 books.");

    const int errors = engine::Log::ErrorCount();
    // This popup has no text named "Message". The given message is dropped without an error in the
    // log, so callers need not know which texts a popup has.
    PopupUI::ShowUI(PopupType::PopupTitleOnly)
        ->SetData("SPADES BROKEN!", "a message it has no place for", {}, {});
    EXPECT_EQ(engine::Log::ErrorCount(), errors) << "a popup without a message text takes none";
}

TEST_F(Popup, EachButtonRunsItsOwnActionOnceWhenThePopupHasSlidOut) {
    struct Case {
        const char* button;
        const char* runs;
    };
    const Case cases[] = {{"Yes", "yes"}, {"No", "no"}, {"Copy", "copy"}, {"Shop", "destroy"}};
    for (const Case& each : cases) {
        // A new list for each round. The actions hold a reference to it, so the popup has to be
        // gone before the round ends.
        std::vector<std::string> ran;
        const Ref<PopupUI> popup = PopupUI::InstantiatePrefab(kEveryButton, true);
        popup->SetData(
            "", "", [&ran] { ran.push_back("yes"); }, [&ran] { ran.push_back("no"); });
        popup->SetOnDestroyAction([&ran] { ran.push_back("destroy"); });
        // The copy action comes with the invite data and not with SetData, so just this case sets
        // it.
        if (std::string(each.button) == "Copy") {
            popup->SetInviteData(
                0, {}, [&ran] { ran.push_back("copy"); }, [] { return std::string("4821"); });
        }
        // Lets the slide-in finish before the tap.
        Seconds(0.5);
        Tap(*popup, each.button);
        Frames(2);
        Tap(*popup, "No");  // a second answer is not taken
        // Two frames and 0.4 seconds after the answer the slide-out is still going on. With the
        // 0.2 seconds that follow, about 0.63 in all, it is over and the action has run.
        Seconds(0.4);
        EXPECT_TRUE(popup) << each.button << ": the action waits for the slide-out";
        EXPECT_TRUE(ran.empty()) << each.button;
        Seconds(0.2);
        EXPECT_FALSE(popup) << each.button;
        EXPECT_EQ(ran, std::vector<std::string>{each.runs}) << each.button;
    }
}

TEST_F(Popup, CopyPutsTheWholeRoomCodeMessageOnTheClipboardAndYesReadsTheCodeWhenItRuns) {
    std::string code = "482913";
    bool copied = false;
    std::string shared;
    // Reads the variable through a reference each time it is called, so changing code later shows
    // when the popup asks for it.
    const auto roomCode = [&code] { return code; };
    const Ref<PopupUI> copy = PopupUI::ShowUI(PopupType::PopupInvite);
    copy->SetInviteData(
        0, {}, [&copied] { copied = true; }, roomCode);
    Seconds(0.5);
    Tap(*copy, "Copy");
    Seconds(0.6);
    EXPECT_TRUE(copied);
    EXPECT_EQ(platform::MakeSystemClipboard()->Text(), "Room Code: 482913");

    const Ref<PopupUI> share = PopupUI::ShowUI(PopupType::PopupInvite);
    share->SetInviteData(
        1, [&shared](std::string value) { shared = std::move(value); }, {}, roomCode);
    EXPECT_EQ(TextOf(*share, "Message"), "Room Code: 482913");
    // The code changes after the message was written and before the answer. Yes passes on 777000,
    // so it asks for the code again instead of keeping the one on show.
    code = "777000";
    Seconds(0.5);
    Tap(*share, "Yes");
    Seconds(0.6);
    EXPECT_EQ(shared, "777000");
}

// A screen of no class but its own.
class Screen : public spades::BaseUI<Screen> {};

TEST_F(Popup, AMessageInsideAScreensContainerBlocksThatScreenAndNothingDrawnOverIt) {
    WriteTemplate("Prefabs/Test/Table", R"(
        import QtQuick
        Item { width: 1080; height: 1920; Item { objectName: "MessageContainer"; anchors.fill: parent } })");
    const auto table = Screen::InstantiatePrefab("Prefabs/Test/Table", true);
    // The second argument places the popup inside the table instead of the shared container. The
    // group is a handle to a part of the screen, so the popup's parent object is the table itself.
    const Ref<PopupUI> message =
        PopupUI::ShowUI(PopupType::PopupTitleOnly, table->Find<engine::Group>("MessageContainer"));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->Parent(), table.Get());
    // Made after the message and from the same template, so the order in which they were made is
    // all that sets it apart from the blocked table.
    const auto picker = Screen::InstantiatePrefab("Prefabs/Test/Table", true);
    EXPECT_FALSE(table->TakesInput());
    EXPECT_TRUE(picker->TakesInput()) << "a screen made later lies over the table and its message";
}

TEST_F(Popup, TheNewestPopupIsTheInstanceAndWhenItClosesThereIsNone) {
    const Ref<PopupUI> first = PopupUI::ShowUI(PopupType::PopupOneButton);
    const Ref<PopupUI> second = PopupUI::ShowUI(PopupType::PopupTwoButton);
    EXPECT_EQ(PopupUI::Instance(), second);
    // The older popup is still open, but it does not become the instance again when the newer one
    // closes.
    second->DestroyAfter(0);
    Seconds(0.6);
    EXPECT_FALSE(PopupUI::Instance());
    EXPECT_TRUE(first);
}

TEST_F(Popup, ATapClosesASelfClosingPopupOnlyInsideItsWindow) {
    struct Case {
        const char* what;
        double delay;
        double tapAt;  // negative: no tap
        double aliveAt;
        double goneAt;
    };
    // The slide-out adds about half a second: a delay of 3 leaves the popup alive at 3.3 and gone
    // by 3.6, and a tap at 1.0 has it gone by 1.6. With a delay of 0.5 the time in which taps are
    // ignored covers all of it, so a tap at 0.2 changes nothing and it goes at about 1.0.
    const Case cases[] = {
        {"a tap in the first half second is ignored", 3, 0.3, 3.3, 3.6},
        {"a tap after half a second closes it", 3, 1.0, 1.3, 1.6},
        {"with no tap it closes at its time", 3, -1, 3.3, 3.6},
        {"a short delay has no window", 0.5, 0.2, 0.9, 1.1},
    };
    for (const Case& each : cases) {
        const double start = engine::Time::Real();
        const Ref<PopupUI> popup = PopupUI::ShowUI(PopupType::PopupTitleOnly);
        popup->DestroyAfter(each.delay);
        if (each.tapAt >= 0) {
            Seconds(each.tapAt);
            Tap({540, 100});
        }
        // The wait is what remains until the planned moment, so the time already spent on waiting
        // and tapping does not shift the check.
        Seconds(each.aliveAt - (engine::Time::Real() - start));
        EXPECT_TRUE(popup) << each.what;
        Seconds(each.goneAt - (engine::Time::Real() - start));
        EXPECT_FALSE(popup) << each.what;
    }
}

TEST_F(Popup, SlidesInOnRealTimeAndDestroyImmediateRunsYesAtOnce) {
    // Game time stands still, so a slide that went by scaled time would not move at all.
    engine::Time::SetScale(0);
    bool yes = false;
    const Ref<PopupUI> popup = PopupUI::ShowUI(PopupType::PopupTwoButton);
    popup->SetData("Leave table?", "", [&yes] { yes = true; }, {});
    const auto panel = popup->Find<engine::Group>("Panel");
    // Read before the first frame, while the panel is hidden but still at its final place. The
    // slide is measured against it.
    const engine::Vec2 standing = panel.Position();
    EXPECT_FALSE(panel.Visible()) << "nothing shows before the slide";
    Frames(3);
    EXPECT_TRUE(panel.Visible());
    EXPECT_LT(panel.Position().x, standing.x - 1000) << "it comes in from the left";
    Seconds(0.3);
    EXPECT_EQ(panel.Position().x, standing.x);
    popup->DestroyImmediate();
    EXPECT_TRUE(yes);
    EXPECT_FALSE(popup);
    // The time scale is shared by the whole engine, so it is set back for the tests that follow.
    engine::Time::SetScale(1);
}

}  // namespace
