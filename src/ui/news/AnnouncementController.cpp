/*
 * Shows the news popup, whose pages are filled from an XML document fetched over HTTP and kept in
 * `response`, shared by later popups. ShowAnnouncement opens the popup from the stored text, or
 * has the NewsFeed object run a fetch that opens it when the answer arrives. LoadData fills the
 * pages and starts their picture fetches, and destroys the popup if the document is unreadable or
 * says not to show. The buttons then turn pages, play a video or follow a link. Install has to run
 * before a fetch can start, because it creates the NewsFeed.
 */
#include "ui/news/AnnouncementController.h"

#include <algorithm>
#include <cctype>

#include "data/RawXml.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ScreenRegistry.h"
#include "engine/Templates.h"
#include "services/AnalyticsController.h"
#include "ui/AudioController.h"
#include "ui/ScreenManager.h"
#include "ui/news/DeepLinkHandler.h"
#include "ui/news/FullScreenVideo.h"
#include "ui/options/WebPages.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<AnnouncementController>();

constexpr auto kRoot = "Valkrin";
constexpr std::string_view kMorePrefix = "More";

// Holds the news source for the whole run and runs the news routine, which outlives any one popup.
class NewsFeed : public engine::Object {
public:
    NewsFeed(std::unique_ptr<platform::HttpClient> http, std::string address)
        : Object("NewsFeed"), http(std::move(http)), address(std::move(address)) {}

    // Empty until Awake has run, so users of the feed test it first.
    static inline engine::Ref<NewsFeed> instance;
    std::unique_ptr<platform::HttpClient> http;
    std::string address;

protected:
    void Awake() override {
        instance = engine::Ref<NewsFeed>(*this);
        KeepAcrossScenes();
    }
};

std::string LowerCase(std::string text) {
    // The character goes in as unsigned char because std::tolower is undefined for negative
    // values, which bytes above 127 become where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A missing child reads as empty text, so callers test for emptiness and needn't tell absent from
// blank.
std::string TextOf(const RawXml::Element& item, std::string_view name) {
    const auto element = item.Child(name);
    return element ? element->Text() : std::string();
}

bool SaysShow(const std::string& text) {
    const std::string lower = LowerCase(text);
    return lower == "y" || lower == "yes";
}

// Wider than SaysShow: "True" shows a single item, but as the value of showNewsUpdate it leaves
// the whole popup closed.
bool SaysShowItem(const std::string& text) {
    return SaysShow(text) || LowerCase(text) == "true";
}

// Written exactly so: the operators' documents mark a video with one of these, and no other casing.
bool SaysVideo(const std::string& text) {
    return text == "true" || text == "True" || text == "yes" || text == "y";
}

}  // namespace

void AnnouncementController::Install(std::unique_ptr<platform::HttpClient> http, std::string address) {
    engine::Scene::Create<NewsFeed>(nullptr, std::move(http), std::move(address));
}

void AnnouncementController::ShowAnnouncement() {
    if (!response.empty()) {
        if (const auto popup = ShowUI()) {
            popup->LoadData();
        }
        return;
    }
    // Without an installed feed the press does nothing.
    if (NewsFeed::instance) {
        NewsFeed::instance->StartSequence(FetchAndShow());
    }
}

// Nothing is retried: the next press of the news button fetches again.
engine::Sequence AnnouncementController::FetchAndShow() {
    NewsFeed& feed = *NewsFeed::instance;
    const engine::Task<platform::HttpResponse> request =
        feed.http->GetText(feed.address, {.bytes = kMaxDocumentBytes});
    const platform::HttpResponse answer = co_await request;
    if (!answer.Ok()) {
        engine::Log::Warning("the news didn't arrive: {}", answer.error);
        co_return;
    }
    // Another run of the routine may have stored the same document meanwhile.
    if (answer.body.empty() || answer.body == response) {
        co_return;
    }
    // Stored before the popup opens, because LoadData reads the text from here. Two presses before
    // the first answer start two fetches; the second finds the same text stored and stops, so only
    // one popup opens.
    response = answer.body;
    if (const auto popup = ShowUI()) {
        popup->LoadData();
    }
}

engine::Ref<AnnouncementController> AnnouncementController::ShowUI() {
    return InstantiatePrefab(kTemplate, false);
}

void AnnouncementController::Awake() {
    canvasGroup = Find<engine::Group>("Announcement");
    canvasGroup.SetOpacity(0);
    // Object names count from 0, so the first page is Page0 with Title0 and More0. `dots` holds
    // the "off" mark, hidden for the current page, while `dotParents` holds the whole dot, hidden
    // for a page without an item.
    for (std::size_t k = 0; k < kPages; ++k) {
        const std::string n = std::to_string(k);
        Announcement& page = announcements[k];
        page.container = Find<engine::Group>("Page" + n);
        page.title = Find<engine::Text>("Title" + n);
        page.description = Find<engine::Text>("Description" + n);
        page.button = Find<engine::Button>("More" + n);
        page.thumbnail = Find<engine::Image>("Picture" + n);
        dots[k] = Find<engine::Group>("DotOff" + n);
        dotParents[k] = Find<engine::Group>("Dot" + n);
        page.container.SetVisible(k == 0);
    }
    BlockWhatLiesUnder();
}

void AnnouncementController::Start() {
    StartSequence(ShowScreen());
}

engine::Sequence AnnouncementController::ShowScreen() {
    return ScreenManager::FadeScreen(canvasGroup, 0, 1);
}

engine::Sequence AnnouncementController::HideScreen() {
    return Close();
}

engine::Sequence AnnouncementController::Close() {
    // Set ahead of the fade so that presses arriving while the popup fades out are dropped.
    closing = true;
    co_await ScreenManager::FadeScreen(canvasGroup, 1, 0);
    engine::Scene::Destroy(*this);
}

void AnnouncementController::LoadData() {
    if (response.empty()) {
        return;
    }
    const auto document = RawXml::Parse(response, kMaxDocumentBytes);
    // The parse result is tested before its root is read. The root's name must match exactly, case
    // included.
    if (!document || document->Root().Name() != kRoot) {
        engine::Log::Warning("the news document can't be read: {}",
                             document ? "its root isn't <Valkrin>" : document.Error());
        engine::Scene::Destroy(*this);
        return;
    }
    const RawXml::Element root = document->Root();
    const bool show = SaysShow(TextOf(root, "showNewsUpdate"));
    // News is only tested for presence. The loop walks all the root's child elements and takes
    // those with a newsTitle, whatever their own name; a skipped item uses up no page, since `k`
    // moves on only after a page is filled.
    if (root.Child("News")) {
        std::size_t k = 0;
        for (const RawXml::Element& item : root.Elements()) {
            if (!item.Child("newsTitle") || !SaysShowItem(TextOf(item, "showNewsItem"))) {
                continue;
            }
            // Items beyond the last page are left out.
            if (k == kPages) {
                engine::Log::Info(
                    "the news lists more items than the popup has pages; the rest are left out");
                break;
            }
            Announcement& page = announcements[k];
            page.IsVideo = SaysVideo(TextOf(item, "video"));
            page.title.SetText(TextOf(item, "newsTitle"));
            page.description.SetText(TextOf(item, "description"));
            page.button.SetLabel(TextOf(item, "buttonText"));
            // The pictures load side by side while the texts already show. Each fetch carries its
            // own slot number, so answers may arrive in any order.
            StartSequence(FetchThumbnail(k, TextOf(item, "thumbnail")));
            page.VideoUrl = TextOf(item, "url");
            page.ButtonUrl = TextOf(item, "webpage");
            page.DeepLink = TextOf(item, "deeplink");
            // The button's visibility depends on the webpage alone, though a press prefers the
            // deep link.
            if (page.ButtonUrl.empty()) {
                page.button.SetVisible(false);
            }
            ++k;
        }
        count = static_cast<int>(k);
        // With two items filled, `k` is 2 and the dots from index 2 on disappear.
        for (std::size_t rest = k; rest < kPages; ++rest) {
            dotParents[rest].SetVisible(false);
        }
    }
    if (!show) {
        engine::Scene::Destroy(*this);
        return;
    }
    dots[static_cast<std::size_t>(current)].SetVisible(false);
}

void AnnouncementController::ShowPage(int page, bool shown) {
    const auto slot = static_cast<std::size_t>(page);
    dots[slot].SetVisible(!shown);
    announcements[slot].container.SetVisible(shown);
}

// Paging wraps round both ways; with no item listed it does nothing.
void AnnouncementController::OnLeftRightPressed(int dir) {
    if (count <= 0) {
        return;
    }
    ShowPage(current, false);
    // Adding `count` keeps the remainder from going negative: with three items, left from page 0
    // gives (0 - 1 + 3) % 3 = 2, and right from page 2 gives (2 + 1 + 3) % 3 = 0.
    current = (current + dir + count) % count;
    ShowPage(current, true);
}

void AnnouncementController::OnButtonPressed(int index) {
    AnalyticsController::LogEvent("NewsUpdate_More_but");
    StartSequence(HideScreen());
    const Announcement& page = announcements.at(static_cast<std::size_t>(index));
    // A deep link wins over the web page; if there is no handler for it, nothing opens.
    if (page.DeepLink.empty()) {
        WebPages::Open(page.ButtonUrl);
    } else if (DeepLinkHandler* router = DeepLinkHandler::Instance()) {
        router->HandleDeepLink(page.DeepLink);
    }
}

void AnnouncementController::OnButtonPressed(const std::string& name) {
    if (closing) {
        return;
    }
    if (name == "Close") {
        StartSequence(HideScreen());
    } else if (name == "Thumbnail") {
        StartSequence(PlayVideo());
    } else if (name == "Left" || name == "Right") {
        OnLeftRightPressed(name == "Left" ? -1 : 1);
    } else if (name.starts_with(kMorePrefix)) {
        const std::string digits = name.substr(kMorePrefix.size());
        // Exactly one digit below kPages is accepted: "More1" opens page 1's link, while "More"
        // and "More12" are ignored.
        if (digits.size() == 1 && std::isdigit(static_cast<unsigned char>(digits[0])) != 0 &&
            static_cast<std::size_t>(digits[0] - '0') < kPages) {
            OnButtonPressed(digits[0] - '0');
        }
    }
}

// The music pauses for the video's own sound and comes back only if it was playing; the saved sound
// setting is left as the player set it.
engine::Sequence AnnouncementController::PlayVideo() {
    const Announcement& page = announcements.at(static_cast<std::size_t>(current));
    if (page.VideoUrl.empty()) {
        co_return;
    }
    // An item not marked as a video opens its url as a web page instead.
    if (!page.IsVideo) {
        WebPages::Open(page.VideoUrl);
        co_return;
    }
    AudioController* audio = AudioController::Instance();
    // Read before the pause, which would otherwise make the music look as if it hadn't been
    // playing.
    const bool musicWasOn = audio != nullptr && audio->SoundOn() && audio->MusicIsPlaying();
    if (audio != nullptr) {
        audio->PauseMusic();
    }
    // A desktop window keeps its orientation: the video plays in it as it stands.
    co_await FullScreenVideo::Play(page.VideoUrl);
    co_await engine::NextFrame{};
    // Looked up again because the controller may have changed or gone during the video.
    audio = AudioController::Instance();
    if (audio != nullptr && musicWasOn) {
        audio->PlayMusic();
    }
}

engine::Sequence AnnouncementController::FetchThumbnail(std::size_t slot, std::string address) {
    if (!NewsFeed::instance || address.empty()) {
        co_return;
    }
    const engine::Task<platform::PictureResponse> request =
        NewsFeed::instance->http->GetPicture(address, {.bytes = kMaxPictureBytes});
    const platform::PictureResponse answer = co_await request;
    // Both the response and the picture are checked, since the picture is dereferenced below. On
    // failure the page keeps the thumbnail it had.
    if (!answer.Ok() || !answer.picture) {
        engine::Log::Error("the news picture {} didn't arrive: {}", address, answer.response.error);
        co_return;
    }
    announcements[slot].thumbnail.SetPicture(*answer.picture);
}

}  // namespace spades
