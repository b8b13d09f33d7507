// The game's own promotion: the house ad's canvas, the marketing switch, the more-games list and the
// texts that reach the share sheet.

#include <QColor>
#include <QImage>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ads/GamesFeatures.h"
#include "ads/IntentShare.h"
#include "ads/MoreGamesManager.h"
#include "ads/NativeShare.h"
#include "ads/ShareSheet.h"
#include "engine/Picture.h"
#include "engine/Scene.h"
#include "support/FakeHttpClient.h"
#include "ui/ShellScene.h"

namespace {

using spades::GamesFeatures;
using spades::MoreGamesManager;

// Opaque pixels with alpha in the top byte, then red, green and blue, the order of QImage's ARGB32
// format.
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kRed = 0xFFFF0000;

// A picture of one opaque red, so that any pixel of it can be told from the black canvas. A new
// QImage holds undefined pixels until it is filled.
engine::Picture Filled(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(255, 0, 0));
    return engine::Picture(image);
}

// A banner picture stands centred on the foot of the 1658 x 162 canvas with black around it; one that
// doesn't fit is scaled down to fit, its proportions kept.
TEST(HouseAdCanvas, APictureStandsCentredOnTheFootAndALargerOneIsScaledToFit) {
    // The side margins are (1658 - 1000) / 2 = 329, so the picture covers columns 329 to 1328.
    // Standing on the last row, 161, it covers rows 62 to 161. The checks take two opposite
    // corners and the pixels just outside them.
    const auto placed = engine::Picture::OnBlackCanvas(Filled(1000, 100), 1658, 162);
    ASSERT_EQ(placed.Width(), 1658);
    ASSERT_EQ(placed.Height(), 162);
    EXPECT_EQ(placed.PixelAt(329, 161), kRed) << "lower left corner of the picture";
    EXPECT_EQ(placed.PixelAt(1328, 62), kRed) << "upper right corner of the picture";
    EXPECT_EQ(placed.PixelAt(328, 161), kBlack) << "left of it";
    EXPECT_EQ(placed.PixelAt(1329, 161), kBlack) << "right of it";
    EXPECT_EQ(placed.PixelAt(329, 61), kBlack) << "above it";

    // 3316 is twice the canvas width, so the picture is halved to 1658 x 81. It fills rows 81 to
    // 161 from edge to edge, and row 80 is the first black one above it.
    const auto large = engine::Picture::OnBlackCanvas(Filled(3316, 162), 1658, 162);
    EXPECT_EQ(large.PixelAt(0, 161), kRed);
    EXPECT_EQ(large.PixelAt(1657, 161), kRed);
    EXPECT_EQ(large.PixelAt(0, 80), kBlack) << "half as tall once half as wide";
}

class Promotion : public uitest::ShellScene {};

TEST_F(Promotion, TheMarketingSwitchReadsItsMembersInOrderAndStopsAtTheFirstItCantRead) {
    struct Case {
        const char* document;
        bool show;
        double random;
        const char* link;
    };
    // The order is show, random, then the Android link. Text before the first brace is skipped,
    // and numbers may come as strings. A show of "true" reads as false but doesn't stop the
    // reading, while "often" as random does: random stays 1 and the link stays empty. Without a
    // show the 0.5 that follows isn't taken either.
    const Case cases[] = {
        {R"(Switch {"marketing": {"show": "1", "random": "0.25", "Android": "https://a.example/x"}})", true,
         0.25, "https://a.example/x"},
        {R"({"marketing": {"show": 1, "random": 1, "Android": "https://a.example/y"}})", true, 1,
         "https://a.example/y"},
        {R"({"marketing": {"show": "true", "random": "1", "Android": "https://a.example/z"}})", false, 1,
         "https://a.example/z"},
        {R"({"marketing": {"show": "1", "random": "often", "Android": "https://a.example/w"}})", true, 1, ""},
        {R"({"marketing": {"random": "0.5"}})", false, 1, ""},
        {R"({"tags": []})", false, 1, ""},
        {"no object here", false, 1, ""},
        {R"({"marketing": )", false, 1, ""},
    };
    for (const Case& each : cases) {
        // A new object for each document, so that the defaults expected after a failed read can't
        // be values left by an earlier one. ReadDocument gets the text directly, so no HTTP client
        // is given.
        const auto features = engine::Scene::Create<GamesFeatures>(nullptr, nullptr, "");
        features->ReadDocument(each.document);
        EXPECT_EQ(features->show, each.show) << each.document;
        EXPECT_EQ(features->random, each.random) << each.document;
        EXPECT_EQ(features->link, each.link) << each.document;
        engine::Scene::Destroy(*features);
    }
}

// The link opens at most once a run, and never with a chance of 0.
TEST_F(Promotion, TheMarketingLinkOpensOnceARunAtMost) {
    const auto features = engine::Scene::Create<GamesFeatures>(nullptr, nullptr, "");
    features->ReadDocument(R"({"marketing": {"show": "1", "random": "0", "Android": "https://a.example/"}})");
    // Twenty requests in a row, since a single one could miss by luck if a chance of 0 were
    // treated as a small one.
    for (int request = 0; request < 20; ++request) {
        features->OnShowRequest("EoG");
    }
    // The flag is a static, so it belongs to the run and not to this object; the check needs it to
    // be false when the test begins.
    EXPECT_FALSE(GamesFeatures::shown);
    // Raises the chance on the same object, which shows that the earlier refusals came from the
    // chance and not from the document.
    features->random = 1;
    features->OnShowRequest("EoG");
    EXPECT_TRUE(GamesFeatures::shown);
}

TEST_F(Promotion, TheMoreGamesListTakesEveryChildOfItsRootAndNothingElse) {
    auto server = std::make_shared<spadestest::FakeHttpClient::Server>();
    const auto games = engine::Scene::Create<MoreGamesManager>(
        nullptr, std::make_unique<spadestest::FakeHttpClient>(server), "");
    // The name of a child doesn't matter, so Other is listed beside Game. The spaces around Hearts
    // are trimmed.
    games->ReadDocument(R"(<Valkrin>
        <Game><GameTitle> Hearts </GameTitle><GameSlogan>Dodge the queen</GameSlogan><Rating>5</Rating>
              <GameDroidlink>https://a.example/h</GameDroidlink><GameImageUrl>https://a.example/h.png</GameImageUrl></Game>
        <Other><GameTitle>Rummy</GameTitle></Other>
    </Valkrin>)");
    // Games and its size are asserted before the entries are read, as the lines below would
    // otherwise reach through an empty value or past the end.
    ASSERT_TRUE(games->Games);
    ASSERT_EQ(games->Games->size(), 2U);
    EXPECT_EQ((*games->Games)[0]->title, "Hearts");
    EXPECT_EQ((*games->Games)[0]->slogan, "Dodge the queen");
    EXPECT_EQ((*games->Games)[0]->link, "https://a.example/h");
    EXPECT_EQ((*games->Games)[1]->title, "Rummy");
    EXPECT_EQ((*games->Games)[1]->slogan, "") << "a missing slogan is an empty line";

    games->ReadDocument("");
    EXPECT_EQ(games->Games->size(), 2U) << "an empty text changes nothing";
    // An empty text keeps the old list, but a readable document with another root replaces it with
    // an empty one.
    games->ReadDocument("<Games><Game><GameTitle>X</GameTitle></Game></Games>");
    EXPECT_TRUE(games->Games->empty()) << "another root lists no game";
}

TEST(ShareTexts, EachShareSendsItsSubjectAndText) {
    // A static read by the default text, so it has to be set before the shares run.
    spades::IntentShare::StoreLink = "https://store.example/valkrin";
    struct Case {
        std::function<void()> share;
        const char* subject;
        const char* text;
        const char* chooser;
    };
    // The shares are held as functions and don't run while the table is built. An empty message
    // and none at all both give the default text with the store link. ShareLink puts the link on a
    // line after the message, or sends it alone when there is no message. The two classes also
    // spell the chooser's title differently.
    const Case cases[] = {
        {[] { spades::IntentShare::Share("I won"); }, "Valkrin Game", "I won", "Share Via"},
        {[] { spades::IntentShare::Share(""); }, "Valkrin Game",
         "Check out this @valkrin game.\nhttps://store.example/valkrin", "Share Via"},
        {[] { spades::IntentShare::Share(std::nullopt); }, "Valkrin Game",
         "Check out this @valkrin game.\nhttps://store.example/valkrin", "Share Via"},
        {[] { spades::NativeShare::ShareLink("https://site.example", "", std::nullopt); }, "",
         "https://site.example", "Share via"},
        {[] { spades::NativeShare::ShareLink("https://site.example", "Look", "Come play"); }, "Look",
         "Come play\nhttps://site.example", "Share via"},
    };
    for (const Case& each : cases) {
        each.share();
        // Last gives the latest share, so it is read straight after each one.
        const spades::ShareIntent& sent = spades::ShareSheet::Last();
        EXPECT_EQ(sent.type, "text/plain");
        EXPECT_EQ(sent.subject, each.subject);
        EXPECT_EQ(sent.text, each.text);
        EXPECT_EQ(sent.chooserTitle, each.chooser);
    }
}

}  // namespace
