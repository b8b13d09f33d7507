/*
 * Starts with texts built into the program and lets a downloaded XML document replace some of
 * them. The constructor words the ticker and phrases, Awake publishes the instance, and Start runs
 * the request, whose body goes to ApplyDocument. Each part of the document is applied by itself,
 * so whatever is missing or unusable leaves the earlier value in place. The ticker and the
 * game-over phrases are then served from the same lists, whether or not the request succeeded.
 */
#include "data/DataFetcher.h"

#include <charconv>
#include <climits>
#include <span>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"

namespace spades {
namespace {

// A document with another root element is refused whole.
constexpr auto kRoot = "Valkrin";

// A text of the build by its key in the language files ("Ticker/Welcome"), in the player's language, as
// the templates' texts are looked up.
struct BuildText {
    std::string_view name;
    // Used when the language files have no text for the key.
    std::string_view own;
};

// Keeps the order of the texts and copies each one, so a later change of language doesn't reword
// the lists already made.
std::vector<std::string> InLanguage(std::string_view group, std::span<const BuildText> texts) {
    std::vector<std::string> worded;
    for (const BuildText& text : texts) {
        worded.push_back(engine::Templates::LookUpText(group, text.name).value_or(std::string(text.own)));
    }
    return worded;
}

// The build's own ticker, shown until a document replaces it.
constexpr BuildText kBuildTicker[] = {
    {"Welcome", "Welcome to Valkrin Spades!"},
    {"Bags", "Bid with care: every bag counts against you."},
    {"Boards", "Win games to climb the daily, weekly and monthly leaderboards."},
};

// The phrases of the game's end, by the final score difference.
struct PhraseList {
    int least;  // the smallest difference the list is for
    int most;   // the largest
    // A pointer to member, so one constant table can serve whichever fetcher is asked.
    std::vector<std::string> DataFetcher::*list;
};

// The ranges meet without gaps or overlaps and leave out only 0, the draw: 250 falls in the 151 to
// 250 row and 251 in the one above. Moving one bound means moving its neighbour.
constexpr PhraseList kPhraseLists[] = {
    {251, INT_MAX, &DataFetcher::Win250Messages}, {151, 250, &DataFetcher::Win150Messages},
    {51, 150, &DataFetcher::Win50Messages},       {1, 50, &DataFetcher::WinCloseMessages},
    {-50, -1, &DataFetcher::LossCloseMessages},   {-150, -51, &DataFetcher::Loss50Messages},
    {-250, -151, &DataFetcher::Loss150Messages},  {INT_MIN, -251, &DataFetcher::Loss250Messages},
};

struct BuildPhrases {
    std::vector<std::string> DataFetcher::*list;
    // Exactly two per list; an entry left out would become an empty phrase that could still be
    // drawn.
    BuildText texts[2];
};

constexpr BuildPhrases kBuildPhrases[] = {
    {&DataFetcher::Win250Messages,
     {{"Win250a", "A rout! The table is yours."}, {"Win250b", "Flawless. They never stood a chance."}}},
    {&DataFetcher::Win150Messages,
     {{"Win150a", "A commanding win!"}, {"Win150b", "You ran the table tonight."}}},
    {&DataFetcher::Win50Messages, {{"Win50a", "A solid win."}, {"Win50b", "Well bid, well played."}}},
    {&DataFetcher::WinCloseMessages,
     {{"WinClosea", "Won by a whisker!"}, {"WinCloseb", "That was close. Too close."}}},
    {&DataFetcher::LossCloseMessages,
     {{"LossClosea", "So close! One more book would have done it."}, {"LossCloseb", "Lost by a hair."}}},
    {&DataFetcher::Loss50Messages,
     {{"Loss50a", "Not your night. Shuffle up and go again."}, {"Loss50b", "They had the cards."}}},
    {&DataFetcher::Loss150Messages,
     {{"Loss150a", "A tough loss. Time for a new plan."}, {"Loss150b", "Those bags hurt."}}},
    {&DataFetcher::Loss250Messages,
     {{"Loss250a", "Crushed! Shake it off and deal again."},
      {"Loss250b", "Every table has its bad nights."}}},
};

// The document's whole numbers: digits with an optional sign, within 32 bits.
std::optional<int> WholeNumber(std::string_view text) {
    // std::from_chars takes a minus but no plus, so the plus is dropped first. The second test
    // keeps "+-5" from then passing as -5.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) {
            return std::nullopt;
        }
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "12" gives 12, while "12s", "12.5", "12 " and 2147483648,
    // which is over the range, give nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

DataFetcher::DataFetcher(std::unique_ptr<platform::HttpClient> http, std::string androidUrl,
                         std::string amazonUrl, BuildPlatform platform, Applied onApplied)
    : Object("DataFetcher"),
      Url_Android(std::move(androidUrl)),
      Url_Amazon(std::move(amazonUrl)),
      defaultTickerStrings(InLanguage("Ticker", kBuildTicker)),
      platform(platform),
      http(std::move(http)),
      onApplied(std::move(onApplied)) {
    // The wording is looked up once, here, so the player's language has to be settled before a
    // fetcher is made.
    for (const BuildPhrases& phrases : kBuildPhrases) {
        this->*phrases.list = InLanguage("Phrases", phrases.texts);
    }
}

// Until this runs, Instance gives null and NewTickerString has nothing to show. A fetcher that
// wakes later takes the place of the earlier one.
void DataFetcher::Awake() {
    instance = this;
    KeepAcrossScenes();
}

void DataFetcher::Start() {
    StartSequence(FetchConfiguration());
}

engine::Sequence DataFetcher::FetchConfiguration() {
    // Only Amazon has an address of its own; iOS shares the Android one.
    const std::string address = platform == BuildPlatform::Amazon ? Url_Amazon : Url_Android;
    const engine::Task<platform::HttpResponse> request = http->GetText(address, {.bytes = kMaxDocumentBytes});
    // The sequence pauses here until the answer comes, and the built-in values serve meanwhile. A
    // failed request is logged and not tried again.
    const platform::HttpResponse response = co_await request;
    if (!response.Ok()) {
        engine::Log::Error("ERROR: " + response.error);
        co_return;
    }
    ApplyDocument(response.body);
}

bool DataFetcher::ApplyDocument(std::string_view text) {
    // The size limit is given again, because this method is public and its text need not come from
    // the request above.
    const auto document = RawXml::Parse(text, kMaxDocumentBytes);
    if (!document) {
        engine::Log::Error("the configuration document can't be read, the defaults stay: {}",
                           document.Error());
        return false;
    }
    const RawXml::Element root = document->Root();
    if (root.Name() != kRoot) {
        engine::Log::Warning("the configuration document's root is <{}>, not <{}>: the defaults stay",
                             root.Name(), kRoot);
        return false;
    }
    ApplyTicker(root);
    ApplyNumber(root, "RewardedInterstitialRewardSeconds", RewardedInterstitialRewardSeconds);
    ApplyNumber(root, "MultiplayerFreezeWaitTime", MultiplayerFreezeWaitTime);
    ApplyDirectAd(root);
    ApplyTutorial(root);
    // Set before the callback, so that DocumentApplied is already true when the callback asks, and
    // after every part, so that it sees the final values.
    applied = true;
    if (onApplied) {
        onApplied(*this);
    }
    return true;
}

void DataFetcher::ApplyTicker(const RawXml::Element& root) {
    const auto ticker = root.Child("ticker");
    if (!ticker) {
        return;
    }
    std::vector<std::string> texts;
    for (const RawXml::Element& message : ticker->Children("tickerMsg")) {
        texts.push_back(message.Text());
    }
    // A ticker element without messages keeps the old list. A new list replaces the old one whole
    // and starts from its first text, as the old index may lie past its end.
    if (!texts.empty()) {
        defaultTickerStrings = std::move(texts);
        tickerIdx = 0;
    }
}

void DataFetcher::ApplyNumber(const RawXml::Element& root, std::string_view name, std::optional<int>& value) {
    const auto element = root.Child(name);
    // A missing element and an unreadable number end alike, with the value untouched: "+30" sets
    // 30, while "30s" changes nothing.
    if (const auto number = element ? WholeNumber(element->Text()) : std::nullopt) {
        value = number;
    }
}

void DataFetcher::ApplyDirectAd(const RawXml::Element& root) {
    const auto ad = root.Child("directAd");
    const auto image = ad ? ad->Child("imageUrl") : std::nullopt;
    const auto content = ad ? ad->Child("contentUrl") : std::nullopt;
    // The ad is taken only as a pair; a picture without its link, or the reverse, leaves the
    // earlier ad. Both elements need only be present, since their texts aren't checked.
    if (image && content) {
        directAd = DirectAd{image->Text(), content->Text()};
    }
}

void DataFetcher::ApplyTutorial(const RawXml::Element& root) {
    struct Link {
        const char* element;
        std::string DataFetcher::*field;
    };
    static constexpr Link kLinks[] = {
        {"HowToPlayUrl", &DataFetcher::HowToPlayUrl},
        {"HouseRulesUrl", &DataFetcher::HouseRulesUrl},
        {"GameFeaturesUrl", &DataFetcher::GameFeaturesUrl},
        {"SocialSharingUrl", &DataFetcher::SocialSharingUrl},
    };
    const auto tutorial = root.Child("Tutorial");
    if (!tutorial) {
        return;
    }
    // Each link stands alone: one that the document leaves out keeps its text, which is
    // kNoInternet at first.
    for (const Link& link : kLinks) {
        if (const auto element = tutorial->Child(link.element)) {
            this->*link.field = element->Text();
            engine::Log::Info("{}: {}", link.element, this->*link.field);
        }
    }
}

std::optional<std::string> DataFetcher::NewTickerString() {
    DataFetcher* fetcher = Instance();
    if (fetcher == nullptr || fetcher->defaultTickerStrings.empty()) {
        return std::nullopt;
    }
    const int count = static_cast<int>(fetcher->defaultTickerStrings.size());
    // The index is open to the ticker's callers; one past the list starts it over.
    const int index = fetcher->tickerIdx >= 0 && fetcher->tickerIdx < count ? fetcher->tickerIdx : 0;
    // Stores the index of the following text, wrapping at the end: with three texts, index 2 shows
    // the last and stores 0. The empty list was turned away above, so count is never zero here.
    fetcher->tickerIdx = (index + 1) % count;
    return fetcher->defaultTickerStrings[static_cast<std::size_t>(index)];
}

// Gives a pointer to one of this fetcher's own lists, so it must not outlive the fetcher. Null
// comes only for a difference of 0, which no row holds.
const std::vector<std::string>* DataFetcher::PhrasesFor(int diff) const {
    for (const PhraseList& each : kPhraseLists) {
        if (diff >= each.least && diff <= each.most) {
            return &(this->*each.list);
        }
    }
    return nullptr;
}

std::string DataFetcher::GetPhrase(int diff) const {
    const std::vector<std::string>* phrases = PhrasesFor(diff);
    // The lists are public and may have been emptied, and then there would be no valid index to
    // draw.
    if (phrases == nullptr || phrases->empty()) {
        return "";
    }
    return (*phrases)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(phrases->size())))];
}

}  // namespace spades
