// The server's configuration documents as the game fetches and applies them at its start: the remote
// configuration (the ticker, the game-over phrases, the tutorial links, the house ad, the table's and the
// ad front's numbers) and the list of more games. What the configuration set is then asked for as the
// table and the menus ask for it.

#include "ads/MoreGamesManager.h"
#include "data/DataFetcher.h"
#include "engine/Frames.h"
#include "engine/Scene.h"
#include "fuzz/FuzzInput.h"
#include "support/FakeHttpClient.h"

using namespace spades;

namespace {

constexpr auto kConfiguration = "http://127.0.0.1:8470/ValkrinAndroid.xml";
constexpr auto kOtherStore = "http://127.0.0.1:8470/ValkrinAndroidAmazonUnderground.xml";
constexpr auto kMoreGames = "http://127.0.0.1:8470/ValkrinStoreGames.xml";
// Enough for the fetch to be answered and applied.
constexpr int kFramesToApply = 3;
// Score differences that choose each of the game-over phrases, a draw included.
constexpr int kScoreDifferences[] = {-300, -160, -60, -10, 0, 10, 60, 160, 300};
constexpr int kTickerTurns = 3;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    {
        auto server = std::make_shared<spadestest::FakeHttpClient::Server>();
        server->answers[kConfiguration] = {.status = 200, .body = std::string(text)};
        auto fetcher =
            engine::Scene::Create<DataFetcher>(nullptr, std::make_unique<spadestest::FakeHttpClient>(server),
                                               kConfiguration, kOtherStore, BuildPlatform::Android);
        enginetest::RunFrames(kFramesToApply);
        for (int difference : kScoreDifferences) {
            (void)fetcher->GetPhrase(difference);
        }
        for (int turn = 0; turn < kTickerTurns; ++turn) {
            (void)DataFetcher::NewTickerString();
        }

        auto games = engine::Scene::Create<MoreGamesManager>(
            nullptr, std::make_unique<spadestest::FakeHttpClient>(server), kMoreGames);
        games->ReadDocument(text);
    }
    engine::Scene::Clear();
    return 0;
}
