#pragma once
// The values of the remote configuration document, read once at start: the ticker's texts, the tutorial
// links, the online freeze wait, the rewarded interstitial's seconds and the house ad. It also holds what
// comes with the build: the platform and the game-over phrases, picked by the final score difference.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BuildPlatform.h"
#include "data/RawXml.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "platform/HttpClient.h"

namespace spades {

class DataFetcher : public engine::Object {
public:
    static constexpr auto kNoInternet = "NO INTERNET";
    // Far more than the document ever holds; a larger answer is refused before it is read.
    static constexpr std::size_t kMaxDocumentBytes = 256 * 1024;

    // The house ad that the document names: its picture and the link it opens.
    struct DirectAd {
        std::string imageUrl;
        std::string contentUrl;
    };

    // Hands the document's values to the parts of the game that read them (the online freeze wait, the
    // rewarded interstitial's seconds), which this layer can't see.
    using Applied = std::function<void(const DataFetcher&)>;

    DataFetcher(std::unique_ptr<platform::HttpClient> http, std::string androidUrl, std::string amazonUrl,
                BuildPlatform platform, Applied onApplied = {});

    static DataFetcher* Instance() { return instance.Get(); }

    // The next ticker text, or none when there is no fetcher or no ticker text.
    static std::optional<std::string> NewTickerString();
    // A game-over phrase for the local team's score minus the opponents'; "" for a draw.
    std::string GetPhrase(int diff) const;

    // Applies a configuration document; false, with a line in the log, when it can't be read.
    bool ApplyDocument(std::string_view text);
    // Whether a document has been applied in this run.
    bool DocumentApplied() const { return applied; }

    std::string HowToPlayUrl = kNoInternet;
    std::string GettingStarted = kNoInternet;
    std::string HouseRulesUrl = kNoInternet;
    std::string GameFeaturesUrl = kNoInternet;
    std::string SocialSharingUrl = kNoInternet;
    std::string Url_Android;
    std::string Url_Amazon;
    std::vector<std::string> defaultTickerStrings;
    std::vector<std::string> Win250Messages;
    std::vector<std::string> Win150Messages;
    std::vector<std::string> Win50Messages;
    std::vector<std::string> WinCloseMessages;
    std::vector<std::string> LossCloseMessages;
    std::vector<std::string> Loss50Messages;
    std::vector<std::string> Loss150Messages;
    std::vector<std::string> Loss250Messages;
    int tickerIdx = 0;
    BuildPlatform platform;

    // What the document sets for the game table, the ad front and the house-ad banner; none where it
    // says nothing usable, and those keep their own defaults.
    std::optional<int> MultiplayerFreezeWaitTime;
    std::optional<int> RewardedInterstitialRewardSeconds;
    std::optional<DirectAd> directAd;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Sequence FetchConfiguration();
    void ApplyTicker(const RawXml::Element& root);
    void ApplyTutorial(const RawXml::Element& root);
    void ApplyDirectAd(const RawXml::Element& root);
    // Sets `value` when the element holds a whole number; otherwise it stays as it was.
    static void ApplyNumber(const RawXml::Element& root, std::string_view name, std::optional<int>& value);
    const std::vector<std::string>* PhrasesFor(int diff) const;

    static inline engine::Ref<DataFetcher> instance;

    std::unique_ptr<platform::HttpClient> http;
    Applied onApplied;
    bool applied = false;
};

}  // namespace spades
