/*
 * Runs the news ticker and the house-ad banner. Awake binds the controls and hides the panel;
 * Start waits for the configuration and fetches its ad as the default. A download that succeeds
 * goes through Show, which makes the panel visible, and then sets the address a press opens.
 * SetDefault puts the kept picture back after another ad has taken the banner.
 */
#include "ads/AdvertController.h"

#include "data/DataFetcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "ui/options/WebPages.h"
#include "ui/widgets/Ticker.h"

namespace spades {
namespace {

// Awake finds the button by this name and OnButtonPressed recognises its press by it, so both must
// use the same one.
constexpr auto kPanel = "directAdPanel";

}  // namespace

AdvertController::AdvertController(std::unique_ptr<platform::HttpClient> http, std::string website)
    : Object("HouseAd"), http(std::move(http)), directAdURL(std::move(website)) {}

void AdvertController::Awake() {
    instance = this;
    KeepAcrossScenes();
    // The ticker may be missing from the scene, which is why its uses test IsBound first.
    TopTicker = Find<engine::Group>("TopTicker", engine::Presence::Optional);
    directAdPanel = Find<engine::Button>(kPanel);
    directAdImage = Find<engine::Image>("directAdImage");
    // The panel stays out of sight until it has a picture of its own, and the ad front's banner shows.
    directAdPanel.SetVisible(false);
    if (TopTicker.IsBound()) {
        engine::Scene::Create<Ticker>(this, Find<engine::Text>("TopTicker"), Find<engine::Text>("tickerLine"),
                                      &DataFetcher::NewTickerString);
    }
}

void AdvertController::Start() {
    StartSequence(TakeConfiguredAd());
}

engine::Sequence AdvertController::TakeConfiguredAd() {
    auto applied = [] {
        const DataFetcher* config = DataFetcher::Instance();
        return config != nullptr && config->DocumentApplied();
    };
    // The condition also demands an instance, so the next line can use it without a test of its
    // own.
    co_await engine::Until(applied);
    if (const auto& ad = DataFetcher::Instance()->directAd) {
        StartFetchDirectAdImage(ad->imageUrl, ad->contentUrl, true);
    }
}

void AdvertController::ShowTopTicker() {
    if (TopTicker.IsBound()) {
        TopTicker.SetVisible(true);
    }
}

void AdvertController::HideTopTicker() {
    if (TopTicker.IsBound()) {
        TopTicker.SetVisible(false);
    }
}

void AdvertController::StartFetchDirectAdImage(std::string image, std::string content, bool cacheAsDefault) {
    engine::Log::Info("Fetching Ad Image...");
    // The strings move into the coroutine's own parameters, which live on across the download;
    // references to the caller's might not.
    StartSequence(FetchDirectAdImage(std::move(image), std::move(content), cacheAsDefault));
}

// Downloads may overlap: each shows its own picture and takes the address of the latest call.
engine::Sequence AdvertController::FetchDirectAdImage(std::string image, std::string content,
                                                      bool cacheAsDefault) {
    engine::Log::Info("Image is: " + image);
    nextDirectAdURL = content;
    const engine::Task<platform::PictureResponse> request =
        http->GetPicture(image, {.bytes = kMaxPictureBytes});
    const platform::PictureResponse response = co_await request;
    // A failed download leaves the shown picture, its address and the default as they were.
    if (!response.Ok() || !response.picture) {
        engine::Log::Warning("the house ad {} didn't arrive: {}", image, response.response.error);
        co_return;
    }
    const engine::Picture placed = engine::Picture::OnBlackCanvas(*response.picture, kAdWidth, kAdHeight);
    Show(placed);
    directAdURL = nextDirectAdURL;
    if (cacheAsDefault) {
        // The default keeps this call's own address, not the latest one, so the picture and
        // address put back together belong to the same ad.
        defaultAdUrl = content;
        defaultTexture = placed;
    }
}

void AdvertController::Show(const engine::Picture& picture) {
    shownTexture = picture;
    directAdImage.SetPicture(picture);
    directAdPanel.SetVisible(true);
}

void AdvertController::SetDefault() {
    if (defaultTexture) {
        Show(*defaultTexture);
    }
    directAdURL = defaultAdUrl.value_or("");
}

// A press while the banner has no address does nothing.
void AdvertController::openAdInNativeBrowser() {
    if (!directAdURL.empty()) {
        WebPages::Open(directAdURL);
    }
}

void AdvertController::OnButtonPressed(std::string_view name) {
    if (name == kPanel) {
        openAdInNativeBrowser();
    }
}

}  // namespace spades
