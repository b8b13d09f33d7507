/*
 * Fills the list of other games from a downloaded XML document, or from the packaged copy when the
 * download fails or is empty. ReadDocument adds one entry for each element under the root and
 * starts its logo download, so the list can be used before the pictures are there. FetchLogo adds
 * each picture later through a pointer it shares with the list.
 */
#include "ads/MoreGamesManager.h"

#include "data/RawXml.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace spades {
namespace {

constexpr auto kRoot = "Valkrin";

std::string TextOf(const RawXml::Element& game, std::string_view name) {
    const auto element = game.Child(name);
    // A missing child gives an empty text, so a game with gaps in its entry is still listed.
    return element ? element->Text() : std::string();
}

}  // namespace

MoreGamesManager::MoreGamesManager(std::unique_ptr<platform::HttpClient> http, std::string address)
    : Object("MoreGamesManager"), http(std::move(http)), address(std::move(address)) {}

void MoreGamesManager::Awake() {
    instance = this;
    KeepAcrossScenes();
}

void MoreGamesManager::Start() {
    StartSequence(FetchList());
}

engine::Sequence MoreGamesManager::FetchList() {
    const engine::Task<platform::HttpResponse> request = http->GetText(address, {.bytes = kMaxDocumentBytes});
    const platform::HttpResponse response = co_await request;
    if (!response.Ok() || response.body.empty()) {
        // A packaged copy that can't be read becomes an empty text, which ReadDocument ignores,
        // leaving Games as it was.
        ReadDocument(engine::Resources::ReadText(kPackagedCopy).value_or(""));
        engine::Log::Error("There was an error getting the xml! " +
                           (response.Ok() ? std::string("the list is empty") : response.error));
        co_return;
    }
    ReadDocument(response.body);
}

void MoreGamesManager::ReadDocument(std::string_view text) {
    if (text.empty()) {
        return;
    }
    // Made before the parsing, which drops any earlier list. An unreadable document or a wrong
    // root therefore leaves a list with no games, not an unset one.
    Games.emplace();
    const auto document = RawXml::Parse(text, kMaxDocumentBytes);
    if (!document) {
        engine::Log::Error("the more-games list can't be read: {}", document.Error());
        return;
    }
    const RawXml::Element root = document->Root();
    if (root.Name() != kRoot) {
        engine::Log::Warning("the more-games list's root is <{}>, not <{}>: it lists no game", root.Name(),
                             kRoot);
        return;
    }
    for (const RawXml::Element& element : root.Elements()) {
        auto game = std::make_shared<GameInfo>(GameInfo{.title = TextOf(element, "GameTitle"),
                                                        .description = TextOf(element, "GameDescription"),
                                                        .slogan = TextOf(element, "GameSlogan"),
                                                        .link = TextOf(element, "GameDroidlink"),
                                                        .imageUrl = TextOf(element, "GameImageUrl"),
                                                        .sprite = std::nullopt});
        // The sequence takes its copy of the pointer before the next line moves it into the list.
        // Sharing keeps the game alive until its logo arrives, even if the list is replaced
        // meanwhile.
        StartSequence(FetchLogo(game));
        Games->push_back(std::move(game));
    }
}

engine::Sequence MoreGamesManager::FetchLogo(std::shared_ptr<GameInfo> game) {
    const engine::Task<platform::PictureResponse> request =
        http->GetPicture(game->imageUrl, {.bytes = kMaxLogoBytes});
    const platform::PictureResponse response = co_await request;
    // A failed logo costs only the picture: the game stays listed with its sprite unset.
    if (!response.Ok() || !response.picture) {
        engine::Log::Error("the logo of {} didn't arrive: {}", game->title, response.response.error);
        co_return;
    }
    game->sprite = *response.picture;
}

}  // namespace spades
