#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Picture.h"
#include "engine/Templates.h"
#include "ui/ShellScene.h"
#include "ui/UIBase.h"
#include "ui/player/PlayerPictures.h"
#include "ui/player/ProfileDisplayUI.h"

namespace {

using spades::PlayerInfo;
using spades::ProfileDisplayUI;

constexpr auto kSeatsTemplate = "Prefabs/Test/Seats";
// The name Seat must match the group that SetUp looks up, since the card is made inside it.
constexpr auto kSeatsQml = R"(
import QtQuick
Item {
    width: 1080
    height: 1920
    Item { objectName: "Seat"; x: 100; y: 100; width: 300; height: 400 }
}
)";

engine::Picture SocialPicture() {
    static constexpr char kSvg[] =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";
    // The size leaves out the string's closing zero, so the decoder gets the SVG text alone. The
    // result is used without a check, so the drawing above has to stay decodable.
    return *engine::Picture::Decode(std::as_bytes(std::span(kSvg, sizeof kSvg - 1)));
}

// An empty socialPicture makes a player without a social picture.
PlayerInfo Player(std::string name, std::string socialPicture = {}) {
    PlayerInfo player;
    player.displayName = std::move(name);
    player.socialAvatar = std::move(socialPicture);
    return player;
}

class PlayerCard : public uitest::ShellScene {
protected:
    void SetUp() override {
        ShellScene::SetUp();
        WriteTemplate(kSeatsTemplate, kSeatsQml);
        seats =
            engine::Templates::Instantiate<engine::Object>(kSeatsTemplate, spades::UIBase::DynamicObjects());
        card = ProfileDisplayUI::Make(seats->Find<engine::Group>("Seat"));
        ASSERT_TRUE(card);
        // The fetcher records the request and answers nothing by itself. It captures this fixture
        // and is set through a static method, so TearDown has to clear it or a later card could
        // call into a destroyed test.
        ProfileDisplayUI::SetPictureFetcher(
            [this](const std::string& url, std::function<void(engine::Picture)> done) {
                downloads.push_back({url, std::move(done)});
            });
    }
    void TearDown() override {
        ProfileDisplayUI::SetPictureFetcher({});
        ShellScene::TearDown();
    }

    bool Shows(const std::string& part) const { return card->Find<engine::Group>(part).Visible(); }
    std::string Name() const { return card->Find<engine::Text>("nameText").Value(); }

    // A request that is still open: calling done is the moment its picture arrives.
    struct Download {
        std::string url;
        std::function<void(engine::Picture)> done;
    };
    engine::Ref<engine::Object> seats;
    engine::Ref<ProfileDisplayUI> card;
    std::vector<Download> downloads;
};

TEST_F(PlayerCard, AnEmptyNameShowsAsGuestAndTheLocationAndPlatformShowAsTheyAre) {
    PlayerInfo player = Player("");
    player.location = "Chicago";
    player.platform = "Android";
    card->SetProfile(player);
    EXPECT_EQ(Name(), "Guest");
    EXPECT_EQ(card->Find<engine::Text>("locationText").Value(), "Chicago");
    EXPECT_EQ(card->Find<engine::Text>("platformText").Value(), "Android");
    // A missing record is ignored and the earlier profile stays. Emptying the seat takes
    // SetWaitingProfile, which does drop the profile.
    card->SetProfile(std::nullopt);
    EXPECT_EQ(Name(), "Guest") << "no record leaves the card as it was";
    ASSERT_TRUE(card->Profile());
}

TEST_F(PlayerCard, AWaitingSeatDarkensTheAvatarUntilAPlayerTakesIt) {
    card->SetProfile(Player("Rosa"));
    EXPECT_FALSE(Shows("avatarShade"));
    // The waiting text takes the name's place and the location is cleared. The avatar stays
    // visible under the shade, and the next SetProfile lifts the shade again.
    card->SetWaitingProfile("Waiting...");
    EXPECT_EQ(Name(), "Waiting...");
    EXPECT_FALSE(card->Profile());
    EXPECT_TRUE(Shows("avatarShade"));
    EXPECT_TRUE(Shows("avatar"));
    EXPECT_EQ(card->Find<engine::Text>("locationText").Value(), "");
    card->SetProfile(Player("Dee"));
    EXPECT_FALSE(Shows("avatarShade"));
    EXPECT_EQ(Name(), "Dee");
}

TEST_F(PlayerCard, ASocialPictureShowsOnlyWhileTheCardStillShowsItsPlayer) {
    struct Case {
        const char* what;
        std::function<void(ProfileDisplayUI&)> meanwhile;
        bool shown;
    };
    // The reply for A is held back while the card changes. It may show just in the first case; in
    // the others the card has moved on, and a late picture would put A's face on another player or
    // on an empty seat.
    const Case cases[] = {
        {"the same player", [](ProfileDisplayUI&) {}, true},
        {"another player without one", [](ProfileDisplayUI& c) { c.SetProfile(Player("B")); }, false},
        {"another player with another", [](ProfileDisplayUI& c) { c.SetProfile(Player("B", "http://b")); },
         false},
        {"an empty seat", [](ProfileDisplayUI& c) { c.SetWaitingProfile("Waiting..."); }, false},
    };
    for (const Case& each : cases) {
        // One card serves all the cases, so old requests are cleared to make A's request number 0.
        // When B brings a picture too, B's request comes after it and stays unanswered.
        downloads.clear();
        card->SetProfile(Player("A", "http://a"));
        ASSERT_FALSE(downloads.empty()) << each.what;
        ASSERT_EQ(downloads[0].url, "http://a");
        each.meanwhile(*card);
        downloads[0].done(SocialPicture());
        EXPECT_EQ(Shows("socialAvatar"), each.shown) << each.what;
        // The two pictures exclude each other: the ordinary avatar is hidden exactly when the
        // social one shows.
        EXPECT_EQ(Shows("avatar"), !each.shown) << each.what;
    }
}

TEST(PlayerPictureTables, AnIdOutsideATableShowsItsFirstPicture) {
    struct Case {
        std::string (*table)(int);
        int id;
        const char* path;
    };
    using P = spades::PlayerPictures;
    // The rows stand at the tables' edges. Avatar 28 has a picture of its own while 29 and -1 fall
    // back to 00; nameplate 5 has one and 6 falls back. A stored id out of range therefore still
    // gives a usable path.
    const Case cases[] = {
        {&P::GetAvatar, 28, "Images/Avatars/Avatar28"},
        {&P::GetAvatar, 29, "Images/Avatars/Avatar00"},
        {&P::GetAvatar, -1, "Images/Avatars/Avatar00"},
        {&P::GetFrame, 7, "Images/Frames/Frame07"},
        {&P::GetFrame, -1, "Images/Frames/Frame00"},
        {&P::GetFrameBG, 8, "Images/Frames/FrameBackground00"},
        {&P::GetNameplate, 5, "Images/Nameplates/Nameplate05"},
        {&P::GetNameplate, 6, "Images/Nameplates/Nameplate00"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(each.table(each.id), each.path) << each.id;
    }
}

}  // namespace
