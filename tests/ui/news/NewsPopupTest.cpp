// The news popup as its document fills it: which items take pages, what a page's picture and button do,
// and how the pages turn.

#include <string>

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "ui/AudioController.h"
#include "ui/ScreenManager.h"
#include "ui/ShellScene.h"
#include "ui/news/AnnouncementController.h"
#include "ui/news/FullScreenVideo.h"

namespace {

using spades::AnnouncementController;

// Builds one item of the document. The title is also the last part of its page address, and the
// texts go in unescaped, so they must hold no markup characters. Further tags go in through extra.
std::string Item(const std::string& title, const std::string& show, const std::string& extra = "") {
    return "<News><showNewsItem>" + show + "</showNewsItem><newsTitle>" + title +
           "</newsTitle><webpage>http://127.0.0.1/" + title + "</webpage>" + extra + "</News>";
}

class NewsPopup : public uitest::ShellScene {
protected:
    // The response is static and would outlive the test, so it is emptied before the next one can
    // read it.
    void TearDown() override {
        AnnouncementController::response.clear();
        ShellScene::TearDown();
    }

    // A new popup over the given document, as the news routine opens one.
    engine::Ref<AnnouncementController> Open(const std::string& document) {
        // The document must be in place before LoadData reads it. When it is refused, the returned
        // reference tests false once the frame has run, which is why callers assert it before use.
        AnnouncementController::response = document;
        auto popup = AnnouncementController::ShowUI();
        popup->LoadData();
        Frames(1);
        return popup;
    }
};

TEST_F(NewsPopup, OpensOnlyWhenTheDocumentSaysYesInAnyCase) {
    struct Case {
        const char* document;
        bool opens;
    };
    // The document's own switch takes yes or y, with blanks and case ignored, but not true. A
    // different root element or an unclosed one keeps the popup shut even though the switch says
    // yes.
    const Case cases[] = {
        {"<Valkrin><showNewsUpdate>YES</showNewsUpdate></Valkrin>", true},
        {"<Valkrin><showNewsUpdate> y </showNewsUpdate></Valkrin>", true},
        {"<Valkrin><showNewsUpdate>true</showNewsUpdate></Valkrin>", false},
        {"<Valkrin><showNewsUpdate>no</showNewsUpdate></Valkrin>", false},
        {"<News><showNewsUpdate>yes</showNewsUpdate></News>", false},
        {"<Valkrin><showNewsUpdate>yes</showNewsUpdate>", false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(static_cast<bool>(Open(each.document)), each.opens) << each.document;
    }
}

// Shown items fill the pages in order and switched-off ones take none; items beyond the last page are
// left out; a video is marked only as the operators write it.
TEST_F(NewsPopup, ShownItemsFillThePagesInOrder) {
    // Seven items with Two switched off leave six to show, and five pages take One, Three, Four,
    // Five and Six, so Seven is dropped. An item's show switch takes TRUE as well as yes and Y,
    // while the video mark is read by a narrower rule.
    const std::string document = "<Valkrin><showNewsUpdate>yes</showNewsUpdate>" + Item("One", "yes") +
                                 Item("Two", "no") + Item("Three", "TRUE", "<video>True</video>") +
                                 Item("Four", "Y", "<video>YES</video>") + Item("Five", "yes") +
                                 Item("Six", "yes") + Item("Seven", "yes") + "</Valkrin>";
    const auto popup = Open(document);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Count(), 5);
    const char* titles[] = {"One", "Three", "Four", "Five", "Six"};
    // Page numbers count shown items, not items in the document: page 1 is Three, because Two
    // takes no page.
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(popup->Page(k).title.Value(), titles[k]) << "page " << k;
    }
    EXPECT_TRUE(popup->Page(1).IsVideo) << "True marks a video";
    EXPECT_FALSE(popup->Page(2).IsVideo) << "YES in capitals does not";
}

TEST_F(NewsPopup, PagingWrapsBothWaysAndDoesNothingWithNoItems) {
    const auto popup = Open("<Valkrin><showNewsUpdate>yes</showNewsUpdate>" + Item("A", "yes") +
                            Item("B", "yes") + Item("C", "yes") + "</Valkrin>");
    ASSERT_TRUE(popup);
    // From page 0 of three, a step of -1 goes round to 2, and a step of 1 from there comes back to
    // 0. The containers follow the index, so the page left behind is hidden.
    popup->OnLeftRightPressed(-1);
    EXPECT_EQ(popup->Current(), 2);
    EXPECT_TRUE(popup->Page(2).container.Visible());
    EXPECT_FALSE(popup->Page(0).container.Visible());
    popup->OnLeftRightPressed(1);
    EXPECT_EQ(popup->Current(), 0);

    // The popup still opens here, since the document's switch is yes and just its one item is off.
    // With a count of 0 there is nothing to wrap over, and the index has to stay 0.
    const auto empty = Open(
        "<Valkrin><showNewsUpdate>yes</showNewsUpdate><News><showNewsItem>no</showNewsItem>"
        "<newsTitle>Off</newsTitle></News></Valkrin>");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Count(), 0);
    empty->OnLeftRightPressed(1);
    EXPECT_EQ(empty->Current(), 0);
}

TEST_F(NewsPopup, AnItemWithoutAPageHasNoButtonEvenWithAKey) {
    // The button depends on the webpage tag, which is empty here. The key is still read into the
    // page, so a filled DeepLink does not mean that the page can be pressed.
    const auto popup = Open(
        "<Valkrin><showNewsUpdate>yes</showNewsUpdate><News><showNewsItem>yes</showNewsItem>"
        "<newsTitle>Key</newsTitle><deeplink>store</deeplink><webpage></webpage></News></Valkrin>");
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->Page(0).button.Visible());
    EXPECT_EQ(popup->Page(0).DeepLink, "store");
}

// A video item whose address is no web address plays nothing, and the music that was off stays off
// with the player's setting untouched.
TEST_F(NewsPopup, AVideoThatIsNoWebAddressPlaysNothingAndLeavesTheMusicOff) {
    // The optional tells a setting that was never written from one written with the sound off.
    // Both are accepted at the end, and just a write that turns the sound on fails.
    std::optional<spades::SoundSettings> written;
    const auto audio = engine::Scene::Create<spades::AudioController>(
        nullptr, std::vector<spades::TrackDef>{}, spades::SoundSettings{.soundOn = false},
        [&written](const spades::SoundSettings& sound) { written = sound; });
    const auto popup = Open(
        "<Valkrin><showNewsUpdate>yes</showNewsUpdate><News><showNewsItem>yes</showNewsItem><newsTitle>Film</"
        "newsTitle>"
        "<url>file:///etc/hostname</url><video>true</video></News></Valkrin>");
    ASSERT_TRUE(popup);
    // The popup gets a second to settle before the tap, and the frames after it give a player the
    // time to appear if one were opened.
    Seconds(1);
    Tap(*popup, "Thumbnail");
    Frames(3);
    EXPECT_FALSE(spades::FullScreenVideo::Instance());
    EXPECT_FALSE(audio->SoundOn());
    EXPECT_FALSE(audio->MusicIsPlaying());
    EXPECT_TRUE(!written || !written->soundOn) << "the saved setting was turned on";
}

}  // namespace
