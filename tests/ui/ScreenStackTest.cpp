/*
 * Checks how ScreenManager orders the hiding, showing and destroying of screens as they are pushed
 * and popped. ShowUI pushes a screen and RemoveScreen or RemoveAllScreen pops, while Stack gives
 * the entries from bottom to top and Heard counts the hides and the buttons pressed. A hide and a
 * show take half a second each and run one after the other, so a full change of menus is over
 * after one second and the tests wait 1.1. Shorter waits look at the state between the two fades.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/Time.h"
#include "ui/ScreenManager.h"
#include "ui/ShellScene.h"
#include "ui/TestScreens.h"

namespace {

using engine::Ref;
using spades::ScreenManager;
using uitest::Heard;
using uitest::Menu;
using uitest::Plain;
using uitest::Table;

// The pointers serve for comparing with a Ref's Get. They keep no screen alive and are taken
// afresh for each check.
std::vector<engine::Object*> Stack() {
    std::vector<engine::Object*> live;
    for (const auto& each : ScreenManager::Instance()->Screens()) {
        live.push_back(each.Get());
    }
    return live;
}

class ScreenStack : public uitest::ShellScene {
protected:
    void SetUp() override {
        ShellScene::SetUp();
        // The counts are static and outlive a test, so each test starts by clearing them.
        Heard::Clear();
        WriteTemplate(uitest::kScreenTemplate, uitest::kScreenQml);
    }
};

TEST_F(ScreenStack, APushOntoNothingShowsAtOnceAndAPushOverAScreenWaitsForItsHide) {
    const Ref<Menu> first = Menu::ShowUI();
    EXPECT_EQ(Stack(), std::vector<engine::Object*>{first.Get()}) << "nothing to hide, so it joins at once";
    Seconds(0.5);
    EXPECT_EQ(first->Opacity(), 1);

    const Ref<Menu> second = Menu::ShowUI();
    EXPECT_EQ(Heard::hides, 1);
    // The old screen's hide lasts until 0.5. At 0.4 the new one already exists and is active, but
    // at opacity 0 and outside the stack. At 0.6 it has joined, and its own fade is over by 1.1.
    Seconds(0.4);
    EXPECT_EQ(Stack().size(), 1u) << "the new screen joins only once the old one's hide has ended";
    EXPECT_TRUE(second->ActiveSelf());
    EXPECT_EQ(second->Opacity(), 0);
    Seconds(0.2);
    // The extra parentheses keep the comma inside the braces from being read as a separator of
    // macro arguments. Lists of one element do without them.
    EXPECT_EQ(Stack(), (std::vector<engine::Object*>{first.Get(), second.Get()}));
    EXPECT_FALSE(first->ActiveSelf());
    Seconds(0.5);
    EXPECT_EQ(second->Opacity(), 1);
}

TEST_F(ScreenStack, TheGameScreenHidesButKeepsRunningUnderAScreenAndShowsAgainWhenItCloses) {
    const Ref<Table> table = Table::ShowUI();
    Seconds(0.6);
    const Ref<Menu> menu = Menu::ShowUI();
    Seconds(1.1);
    EXPECT_TRUE(table->ActiveSelf()) << "the game goes on under the menu";
    // The game screen is made invisible but stays active, unlike a menu, which is switched off
    // once another screen covers it.
    EXPECT_EQ(table->Opacity(), 0);
    EXPECT_FALSE(table->TakesInput()) << "but it takes no taps meant for the menu";

    ScreenManager::Instance()->RemoveScreen();
    Seconds(1.1);
    EXPECT_FALSE(menu);
    EXPECT_EQ(Stack(), std::vector<engine::Object*>{table.Get()});
    EXPECT_EQ(table->Opacity(), 1);
    EXPECT_TRUE(table->TakesInput());
}

TEST_F(ScreenStack, PoppingTheOnlyScreenDestroysItAndPoppingNothingDoesNothing) {
    const Ref<spades::PopupUI> popup = spades::PopupUI::ShowUI(spades::PopupType::PopupTitleOnly);
    ScreenManager::Instance()->RemoveScreen();
    // Nothing is on the stack, so neither call may touch the popup, although a pop-all of a stack
    // with screens on it clears the container.
    ScreenManager::Instance()->RemoveAllScreen();
    Seconds(1);
    EXPECT_TRUE(popup) << "a pop-all of an empty stack leaves the container alone";

    const Ref<Plain> plain = Plain::ShowUI();
    EXPECT_EQ(Stack(), std::vector<engine::Object*>{plain.Get()});
    ScreenManager::Instance()->RemoveScreen();
    // One frame is enough here, where a screen with a fade would need half a second.
    Frames(1);
    EXPECT_FALSE(plain) << "a screen with no hide goes at once";
    EXPECT_TRUE(Stack().empty());
    EXPECT_TRUE(popup);
}

TEST_F(ScreenStack, PopAllPlaysOnlyTheTopsHideAndDestroysEveryScreenAndEverythingInTheContainer) {
    std::vector<Ref<Menu>> menus;
    for (int i = 0; i < 3; ++i) {
        menus.push_back(Menu::ShowUI());
        Seconds(1.1);
    }
    ASSERT_EQ(Stack().size(), 3u);
    bool popupActionRan = false;
    const Ref<spades::PopupUI> popup = spades::PopupUI::ShowUI(spades::PopupType::PopupTitleOnly);
    popup->SetOnDestroyAction([&popupActionRan] { popupActionRan = true; });
    // Building the stack has already counted hides, one for each menu that was covered, so the
    // pop-all is measured as a difference.
    const int hidesBefore = Heard::hides;

    ScreenManager::Instance()->RemoveAllScreen();
    Seconds(0.4);
    EXPECT_TRUE(menus[2]) << "the top is still hiding";
    Seconds(0.2);
    EXPECT_EQ(Heard::hides - hidesBefore, 1);
    // The two lower menus go together with the top one, without a fade of their own: one hide is
    // counted for three screens.
    for (const auto& menu : menus) {
        EXPECT_FALSE(menu);
    }
    EXPECT_FALSE(popup);
    EXPECT_TRUE(popupActionRan) << "a popup that goes with its container runs its action";
    EXPECT_TRUE(Stack().empty());
    EXPECT_TRUE(spades::UIBase::DynamicObjects()->Children().empty());
}

TEST_F(ScreenStack, AFadeTakesHalfASecondOfRealTimeEvenWhenPausedOrWithoutAGroup) {
    struct Case {
        const char* what;
        float timeScale;
        bool withGroup;
    };
    const Case cases[] = {{"paused", 0, true}, {"no group", 1, false}};
    for (const Case& each : cases) {
        engine::Time::SetScale(each.timeScale);
        const Ref<Menu> menu = Menu::ShowUI();
        const engine::Group group = each.withGroup ? menu->Find<engine::Group>("Screen") : engine::Group();
        // Ends the menu's own fade, which would otherwise change the same opacity as the fade
        // under test.
        menu->StopAllSequences();
        // Without a group there is no opacity to change, but the sequence still has to last its
        // half second, because what waits for it relies on that time.
        const auto fade = menu->StartSequence(ScreenManager::FadeScreen(group, 0, 1));
        Seconds(0.45);
        EXPECT_TRUE(fade.IsRunning()) << each.what;
        Seconds(0.1);
        EXPECT_FALSE(fade.IsRunning()) << each.what;
        if (each.withGroup) {
            EXPECT_EQ(group.Opacity(), 1) << each.what;
        }
        engine::Scene::Destroy(*menu);
    }
    engine::Time::SetScale(1);
}

TEST_F(ScreenStack, ADoubleTapOnCloseClosesOneScreen) {
    const Ref<Menu> under = Menu::ShowUI();
    Seconds(0.6);
    const Ref<Menu> top = Menu::ShowUI();
    Seconds(1.1);
    Tap(*top, "Close");
    // Three frames are far less than the half second of the fade, so the second tap comes while
    // the screen is still hiding.
    Frames(3);
    Tap(*top, "Close");
    Seconds(1.2);
    EXPECT_EQ(Heard::buttons, std::vector<std::string>{"Close"})
        << "a screen that is fading out takes no taps";
    EXPECT_FALSE(top);
    EXPECT_EQ(Stack(), std::vector<engine::Object*>{under.Get()});
    EXPECT_EQ(under->Opacity(), 1);
}

TEST_F(ScreenStack, APopupBlocksTheScreenUnderItFromTheFrameItIsMade) {
    const Ref<Menu> menu = Menu::ShowUI();
    Seconds(0.6);
    // No frame runs between the two taps, so the popup has to block the menu as soon as it is made
    // and not when it is first drawn.
    Tap(*menu, "Open");
    Tap(*menu, "Close");  // in the same frame as the tap that opens the popup
    Frames(1);
    ASSERT_TRUE(spades::PopupUI::Instance());
    Seconds(0.5);
    Tap(*menu, "Close");  // where the popup dims the screen
    Frames(2);
    EXPECT_EQ(Heard::buttons, std::vector<std::string>{"Open"});
    EXPECT_EQ(Stack(), std::vector<engine::Object*>{menu.Get()});

    Tap(*spades::PopupUI::Instance(), "Yes");
    // The popup goes on blocking while it slides out, so the next tap waits until that is over.
    Seconds(0.6);
    Tap(*menu, "Close");
    Seconds(0.6);
    EXPECT_EQ(Heard::buttons, (std::vector<std::string>{"Open", "Close"}))
        << "once it has gone, taps go through";
}

// Pushes and pops that come faster than the fades run one after the other, so that only the top of the
// stack is shown and takes taps: a screen asked for while the top one fades out for a pop lands on the
// screen that the pop brings back, which hides again.
TEST_F(ScreenStack, APushDuringAPopLandsOnTheScreenThePopBringsBackAndHidesIt) {
    const Ref<Menu> first = Menu::ShowUI();
    Seconds(0.6);
    const Ref<Menu> second = Menu::ShowUI();
    Seconds(1.1);
    ScreenManager::Instance()->RemoveScreen();
    Seconds(0.1);
    const Ref<Menu> third = Menu::ShowUI();
    // Four fades follow one another: the second screen hides, the first shows, the first hides
    // again and the third shows. That makes two seconds, and three leave a margin.
    Seconds(3);
    EXPECT_FALSE(second);
    EXPECT_EQ(Stack(), (std::vector<engine::Object*>{first.Get(), third.Get()}));
    EXPECT_FALSE(first->ActiveSelf()) << "the screen under the top one stays shown";
    EXPECT_EQ(third->Opacity(), 1);
}

TEST_F(ScreenStack, EntriesDestroyedElsewhereAreDroppedAndHideNothing) {
    const Ref<Menu> gone = Menu::ShowUI();
    Seconds(0.6);
    // Destroys the screen without telling the manager, which leaves a dead entry in the stack. The
    // next push has to drop it and join at once, as on an empty stack, with no hide to wait for.
    engine::Scene::Destroy(*gone);
    const int hidesBefore = Heard::hides;
    const Ref<Menu> next = Menu::ShowUI();
    EXPECT_EQ(Heard::hides, hidesBefore);
    EXPECT_EQ(Stack(), std::vector<engine::Object*>{next.Get()});
}

}  // namespace
