/*
 * Runs the data fetcher against a fake HTTP server and checks what a served document changes and
 * what stays at the build's defaults. Most tests go through Fetch, which sets the server's answer,
 * creates the fetcher in the scene and runs a few frames so that the answer can arrive. Others
 * hand a text straight to ApplyDocument or set the public lists themselves. The ticker is read
 * through a static call that depends on a living fetcher, so fetchers are destroyed between rounds
 * and the scene is cleared after each test.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "data/DataFetcher.h"
#include "engine/Frames.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "support/FakeHttpClient.h"

namespace spades {
namespace {

using platform::HttpResponse;

constexpr auto kAndroid = "http://127.0.0.1:8080/ValkrinAndroid.xml";
constexpr auto kAmazon = "http://127.0.0.1:8080/ValkrinAndroidAmazonUnderground.xml";

class DataFetcherTest : public testing::Test {
protected:
    // Gives back a fetcher that has had three frames to ask and hear its answer. Without an answer
    // the request stays open, which leaves a fetcher with the build's defaults for tests that
    // apply documents themselves.
    engine::Ref<DataFetcher> Fetch(std::optional<HttpResponse> answer,
                                   BuildPlatform platform = BuildPlatform::Android) {
        // A test may fetch several times, so an answer from an earlier call must not be served to
        // this one.
        server->answers.clear();
        if (answer) {
            // The answer is placed under the address this platform should ask for; a fetcher
            // asking for the other one would get nothing.
            server->answers[platform == BuildPlatform::Amazon ? kAmazon : kAndroid] = *answer;
        }
        auto fetcher = engine::Scene::Create<DataFetcher>(
            nullptr, std::make_unique<spadestest::FakeHttpClient>(server), kAndroid, kAmazon, platform);
        enginetest::RunFrames(3);
        return fetcher;
    }
    void TearDown() override { engine::Scene::Clear(); }

    // Shared with the fake client, so a test can set answers before the fetch and read the asked
    // addresses after it.
    std::shared_ptr<spadestest::FakeHttpClient::Server> server =
        std::make_shared<spadestest::FakeHttpClient::Server>();
};

HttpResponse Document(std::string body) {
    return {.status = 200, .body = std::move(body)};
}

TEST_F(DataFetcherTest, AppliesTheDocumentsValuesAndLeavesTheRestAtTheirDefaults) {
    const auto fetcher = Fetch(Document(R"(<?xml version="1.0"?>
<Valkrin>
  <Tutorial>
    <HowToPlayUrl>  https://example.org/how?a=1&amp;b=2  </HowToPlayUrl>
    <HouseRulesUrl>https://example.org/rules</HouseRulesUrl>
  </Tutorial>
  <MultiplayerFreezeWaitTime>90</MultiplayerFreezeWaitTime>
  <RewardedInterstitialRewardSeconds>abc</RewardedInterstitialRewardSeconds>
  <ticker/>
  <directAd><imageUrl>https://example.org/ad.png</imageUrl></directAd>
</Valkrin>)"));
    ASSERT_TRUE(fetcher->DocumentApplied());
    // Exactly one request, to one address.
    EXPECT_EQ(server->asked, std::vector<std::string>{kAndroid});
    // Trimmed, with the entity reaching the tutorial button as written.
    EXPECT_EQ(fetcher->HowToPlayUrl, "https://example.org/how?a=1&amp;b=2");
    EXPECT_EQ(fetcher->HouseRulesUrl, "https://example.org/rules");
    // A link the document doesn't name keeps the placeholder text it started with.
    EXPECT_EQ(fetcher->GameFeaturesUrl, DataFetcher::kNoInternet);
    EXPECT_EQ(fetcher->GettingStarted, DataFetcher::kNoInternet);
    EXPECT_EQ(fetcher->MultiplayerFreezeWaitTime, 90);
    // A value that can't be read stays unset and doesn't spoil the rest of the document.
    EXPECT_EQ(fetcher->RewardedInterstitialRewardSeconds, std::nullopt) << "abc is no number";
    EXPECT_EQ(fetcher->directAd.has_value(), false) << "a house ad needs both its picture and its link";
    EXPECT_EQ(DataFetcher::NewTickerString(), "Welcome to Valkrin Spades!")
        << "an empty ticker replaces nothing";
}

TEST_F(DataFetcherTest, ReadsEveryValueOfTheServedDocument) {
    // Reads the document that is really served, so a slip in its content fails here as well as a
    // slip in the reader.
    std::ifstream in(std::filesystem::path(SPADES_CONTENT) / "ValkrinAndroid.xml");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Fills in the server's address at each placeholder. The loop ends because the replacement
    // doesn't contain the placeholder.
    for (auto at = text.find("{{public_url}}"); at != std::string::npos; at = text.find("{{public_url}}")) {
        text.replace(at, std::string_view("{{public_url}}").size(), "http://127.0.0.1:8080");
    }
    const auto fetcher = Fetch(Document(text));
    ASSERT_TRUE(fetcher->DocumentApplied());
    EXPECT_GE(fetcher->defaultTickerStrings.size(), 2u);
    for (const std::string* link : {&fetcher->HowToPlayUrl, &fetcher->HouseRulesUrl,
                                    &fetcher->GameFeaturesUrl, &fetcher->SocialSharingUrl}) {
        EXPECT_TRUE(link->starts_with("http://127.0.0.1:8080/pages/")) << *link;
    }
    EXPECT_TRUE(fetcher->MultiplayerFreezeWaitTime.has_value());
    EXPECT_TRUE(fetcher->RewardedInterstitialRewardSeconds.has_value());
    ASSERT_TRUE(fetcher->directAd.has_value());
    EXPECT_TRUE(fetcher->directAd->imageUrl.starts_with("http://127.0.0.1:8080/images/ads/"));
}

TEST_F(DataFetcherTest, ReadsWholeNumbersWithASignAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Spaces around the number are dropped and one sign is allowed, so "+45" is read and "+-1" is
    // not. The text has to be a number to its end, and 99999999999 is refused because it doesn't
    // fit an int.
    const Case cases[] = {{"90", 90},
                          {"+45", 45},
                          {"-3", -3},
                          {"  12 ", 12},
                          {"", std::nullopt},
                          {"4.5", std::nullopt},
                          {"+-1", std::nullopt},
                          {"12abc", std::nullopt},
                          {"99999999999", std::nullopt}};
    const auto fetcher = Fetch(std::nullopt);
    for (const Case& each : cases) {
        // The one fetcher serves all the rounds, so the last number is cleared; otherwise it could
        // pass for the result of a text that was refused.
        fetcher->MultiplayerFreezeWaitTime.reset();
        fetcher->ApplyDocument(
            fmt::format("<Valkrin><MultiplayerFreezeWaitTime>{}</MultiplayerFreezeWaitTime>"
                        "</Valkrin>",
                        each.text));
        EXPECT_EQ(fetcher->MultiplayerFreezeWaitTime, each.value) << "'" << each.text << "'";
    }
}

TEST_F(DataFetcherTest, TickerRepeatsItsTextsAndStartsOverWhenTheDocumentReplacesThem) {
    const auto fetcher = Fetch(std::nullopt);
    // Replaces the build's own texts, so the order expected below depends on nothing else.
    fetcher->defaultTickerStrings = {"one", "two", "three"};
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        shown.push_back(DataFetcher::NewTickerString().value_or("(none)"));
    }
    // The fourth call wraps round to the first text.
    EXPECT_EQ(shown, (std::vector<std::string>{"one", "two", "three", "one", "two"}));
    ASSERT_TRUE(
        fetcher->ApplyDocument("<Valkrin><ticker><tickerMsg> Big &amp; new "
                               "</tickerMsg><tickerMsg>later</tickerMsg></ticker></Valkrin>"));
    // The five calls above left "three" next in turn, so getting the first new text shows that the
    // replaced list starts from its beginning. Its outer spaces are trimmed and the entity stays
    // as written.
    EXPECT_EQ(DataFetcher::NewTickerString(), "Big &amp; new");
    EXPECT_EQ(DataFetcher::NewTickerString(), "later");
    fetcher->defaultTickerStrings.clear();
    EXPECT_EQ(DataFetcher::NewTickerString(), std::nullopt);
    // The call is static and finds its texts through the living fetcher, so without one there is
    // no line at all, not even a default.
    engine::Scene::Destroy(*fetcher);
    EXPECT_EQ(DataFetcher::NewTickerString(), std::nullopt) << "no fetcher";
}

TEST_F(DataFetcherTest, DocumentThatFailsLeavesEveryDefaultWithALineInTheLog) {
    struct Case {
        const char* what;
        std::optional<HttpResponse> answer;
        const char* logged;  // empty: nothing expected
    };
    // The padding alone is as long as the limit, so the tags take the text over it. The XML is
    // well formed, which leaves the size as the reason for refusing it.
    const std::string huge =
        "<Valkrin><ticker>" + std::string(DataFetcher::kMaxDocumentBytes, ' ') + "</ticker></Valkrin>";
    // The 503 answer carries a body with the right root, which still must not count as applied.
    // The document with another root contains a readable number, which must not be taken from it.
    const Case cases[] = {
        {"no connection", HttpResponse{.error = "Connection refused"}, "ERROR: Connection refused"},
        {"server error", HttpResponse{.error = "HTTP 503", .status = 503, .body = "<Valkrin/>"},
         "ERROR: HTTP 503"},
        {"malformed", Document("<Valkrin><ticker><tickerMsg>cut"), "can't be read"},
        {"not XML at all", Document("\x89PNG\r\n"), "can't be read"},
        {"huge", Document(huge), "ERROR: "},
        {"another root",
         Document("<Config><MultiplayerFreezeWaitTime>5</MultiplayerFreezeWaitTime></Config>"),
         "not <Valkrin>"},
        {"never arrives", std::nullopt, ""},
    };
    for (const Case& each : cases) {
        // The fetch logs while Fetch runs its frames, so the capture starts before it and ends
        // before the checks.
        testing::internal::CaptureStderr();
        const auto fetcher = Fetch(each.answer);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(fetcher->DocumentApplied()) << each.what;
        EXPECT_EQ(fetcher->HowToPlayUrl, DataFetcher::kNoInternet) << each.what;
        EXPECT_EQ(fetcher->MultiplayerFreezeWaitTime, std::nullopt) << each.what;
        EXPECT_EQ(DataFetcher::NewTickerString(), "Welcome to Valkrin Spades!") << each.what;
        // An empty text is found in any log, so the case that never arrives makes no demand here.
        EXPECT_NE(log.find(each.logged), std::string::npos) << each.what << ": " << log;
        // The static ticker call in the next round has to speak for that round's fetcher.
        engine::Scene::Destroy(*fetcher);
    }
}

// The game table and the ad front read the freeze wait and the reward's seconds from statics of their
// own; they hear of an applied document, and of none that failed.
TEST_F(DataFetcherTest, HandsAnAppliedDocumentsValuesOnOnce) {
    std::vector<std::pair<std::optional<int>, std::optional<int>>> handed;
    // Created directly because Fetch has no place for the callback that receives an applied
    // document.
    const auto fetcher = engine::Scene::Create<DataFetcher>(
        nullptr, std::make_unique<spadestest::FakeHttpClient>(server), kAndroid, kAmazon,
        BuildPlatform::Android, [&handed](const DataFetcher& applied) {
            handed.emplace_back(applied.MultiplayerFreezeWaitTime, applied.RewardedInterstitialRewardSeconds);
        });
    // The refused document comes first, so the single entry counted below can only be from the
    // good one.
    EXPECT_FALSE(fetcher->ApplyDocument("<Config/>"));
    EXPECT_TRUE(handed.empty()) << "a document that can't be used is not handed on";
    EXPECT_TRUE(fetcher->ApplyDocument(
        "<Valkrin><MultiplayerFreezeWaitTime>90</MultiplayerFreezeWaitTime></Valkrin>"));
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].first, 90);
    // A value the document leaves out is handed on as unset.
    EXPECT_EQ(handed[0].second, std::nullopt);
}

TEST_F(DataFetcherTest, TheBuildsTickerAndPhrasesComeInThePlayersLanguage) {
    engine::Templates::SetTextLookup(
        [](std::string_view group, std::string_view name) -> std::optional<std::string> {
            // The lookup gets a group and a name, joined here to compare both at once. The two
            // Win250 phrases share one text, so a random pick between them can't change the
            // result.
            const std::string key = std::string(group) + "/" + std::string(name);
            if (key == "Ticker/Welcome") {
                return "¡Bienvenido a Valkrin Spades!";
            }
            return key == "Phrases/Win250a" || key == "Phrases/Win250b"
                       ? std::optional<std::string>("¡Una paliza!")
                       : std::nullopt;
        });
    const auto fetcher = Fetch(std::nullopt);
    // Taken away before the checks: the translated texts have to be in the fetcher by now. It also
    // keeps the lookup from reaching later tests.
    engine::Templates::SetTextLookup({});
    EXPECT_EQ(DataFetcher::NewTickerString(), "¡Bienvenido a Valkrin Spades!");
    EXPECT_EQ(DataFetcher::NewTickerString(), "Bid with care: every bag counts against you.")
        << "a text the language lacks keeps the build's own";
    EXPECT_EQ(fetcher->GetPhrase(300), "¡Una paliza!");
}

TEST_F(DataFetcherTest, AmazonBuildFetchesItsOwnDocument) {
    const auto fetcher =
        Fetch(Document("<Valkrin><MultiplayerFreezeWaitTime>30</MultiplayerFreezeWaitTime></Valkrin>"),
              BuildPlatform::Amazon);
    // Just this platform's own address was asked for, and not the other document as well.
    EXPECT_EQ(server->asked, std::vector<std::string>{kAmazon});
    EXPECT_EQ(fetcher->MultiplayerFreezeWaitTime, 30);
    EXPECT_EQ(PlatformName(BuildPlatform::Amazon), "Amazon");
    EXPECT_EQ(PlatformNamed("iOS"), BuildPlatform::iOS);
    // A name that belongs to no build platform gives no value rather than a default one.
    EXPECT_EQ(PlatformNamed("Windows"), std::nullopt);
}

TEST_F(DataFetcherTest, GameOverPhraseComesFromTheListForTheScoreDifference) {
    struct Case {
        int diff;
        std::vector<std::string> DataFetcher::*list;  // none: no phrase
    };
    // Each limit is tested from both sides. A win by 250 still takes the Win150 list and 251 is
    // the first to take Win250; likewise 50 is a close win and 51 is not. Losses mirror this, and
    // a difference of 0 has no list and gives an empty phrase.
    const Case cases[] = {
        {251, &DataFetcher::Win250Messages},   {250, &DataFetcher::Win150Messages},
        {151, &DataFetcher::Win150Messages},   {150, &DataFetcher::Win50Messages},
        {51, &DataFetcher::Win50Messages},     {50, &DataFetcher::WinCloseMessages},
        {1, &DataFetcher::WinCloseMessages},   {0, nullptr},
        {-1, &DataFetcher::LossCloseMessages}, {-50, &DataFetcher::LossCloseMessages},
        {-51, &DataFetcher::Loss50Messages},   {-150, &DataFetcher::Loss50Messages},
        {-151, &DataFetcher::Loss150Messages}, {-250, &DataFetcher::Loss150Messages},
        {-251, &DataFetcher::Loss250Messages}, {-100000, &DataFetcher::Loss250Messages},
    };
    const auto fetcher = Fetch(std::nullopt);
    for (const Case& each : cases) {
        // Every list holds one text naming itself, so the phrase shows which list was chosen.
        for (const Case& other : cases) {
            if (other.list != nullptr) {
                (*fetcher).*other.list = {std::to_string(other.diff)};
            }
        }
        // Two differences share most lists and the later one overwrites the text, so
        // Win150Messages holds "151" for 250 as well. The expected text is therefore read from the
        // list and not made from the difference.
        const std::string expected = each.list == nullptr ? "" : ((*fetcher).*each.list).front();
        EXPECT_EQ(fetcher->GetPhrase(each.diff), expected) << "difference " << each.diff;
    }
    // A difference of 10 chooses this list, and with nothing in it the phrase is empty instead of
    // coming from a neighbouring list.
    fetcher->WinCloseMessages.clear();
    EXPECT_EQ(fetcher->GetPhrase(10), "") << "an empty list";
}

TEST_F(DataFetcherTest, EveryPhraseOfAListCanBePicked) {
    const auto fetcher = Fetch(std::nullopt);
    fetcher->Win50Messages = {"a", "b", "c"};
    // A fixed seed makes the sixty picks the same in each run. A difference of 100 lies between 51
    // and 150, so they come from Win50Messages.
    engine::Random::Seed(7);
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        seen.insert(fetcher->GetPhrase(100));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace spades
