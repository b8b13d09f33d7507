/*
 * Reads from a downloaded document whether a marketing page may open, with what chance and at
 * which address. Requests for interstitials then arrive through AdController's event, and each
 * draws a random number until one succeeds and starts the delayed opening. The link stays off
 * until the document has been read.
 */
#include "ads/GamesFeatures.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "ads/AdController.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "ui/options/WebPages.h"

namespace spades {
namespace {

using Json = nlohmann::ordered_json;

// A member's plain text: a text as it is, a number as it is written.
std::optional<std::string> PlainText(const Json& object, const char* member) {
    const auto found = object.find(member);
    if (found == object.end()) {
        return std::nullopt;
    }
    if (found->is_string()) {
        return found->get<std::string>();
    }
    if (found->is_number() || found->is_boolean()) {
        return found->dump();
    }
    return std::nullopt;
}

std::optional<double> Decimal(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "0.25" gives 0.25, while "0.25x" leaves the x unread and
    // gives nothing.
    if (error != std::errc{} || rest != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

GamesFeatures::GamesFeatures(std::unique_ptr<platform::HttpClient> http, std::string address)
    : Object("GamesFeatures"), http(std::move(http)), address(std::move(address)) {}

void GamesFeatures::Awake() {
    instance = this;
    KeepAcrossScenes();
}

void GamesFeatures::Start() {
    AdController::OnInterstitialRequested.Add(
        *this, [this](const std::string& location) { OnShowRequest(location); });
    StartSequence(FetchDocument());
}

engine::Sequence GamesFeatures::FetchDocument() {
    const engine::Task<platform::HttpResponse> request = http->GetText(address, {.bytes = kMaxDocumentBytes});
    const platform::HttpResponse response = co_await request;
    if (response.Ok()) {
        ReadDocument(response.body);
    } else {
        engine::Log::Info("the marketing document didn't arrive; the marketing link stays off");
    }
}

// Members are read in order and the reading stops at the first one missing or unreadable.
void GamesFeatures::ReadDocument(std::string_view text) {
    // Whatever stands before the first brace, such as a byte order mark, is skipped.
    const auto brace = text.find('{');
    if (brace == std::string_view::npos) {
        return;
    }
    // With exceptions off, text that can't be parsed gives a discarded value, which fails the
    // is_object test below.
    const Json document = Json::parse(text.substr(brace), nullptr, false);
    if (!document.is_object() || !document.contains("marketing") || !document["marketing"].is_object()) {
        return;
    }
    const Json& marketing = document["marketing"];
    const auto showText = PlainText(marketing, "show");
    if (!showText) {
        return;
    }
    // The number 1 and the text "1" both switch it on; a JSON true is read as the word "true" and
    // doesn't.
    show = *showText == "1";
    const auto randomText = PlainText(marketing, "random");
    const auto chance = randomText ? Decimal(*randomText) : std::nullopt;
    if (!chance) {
        return;
    }
    random = *chance;
    if (const auto address = PlainText(marketing, "Android")) {
        link = *address;
    }
}

void GamesFeatures::OnShowRequest(const std::string& /*location*/) {
    if (!show || shown) {
        return;
    }
    // With random at 0.25 a draw of 0.1 opens the page and one of 0.6 doesn't; after a failed draw
    // the next interstitial tries again.
    if (random > engine::Random::Value()) {
        // Set before the delay, so that another request within that second can't open the page
        // twice.
        shown = true;
        StartSequence(OpenLink());
    }
}

engine::Sequence GamesFeatures::OpenLink() {
    co_await engine::Seconds{kOpenDelaySeconds};
    if (!link.empty()) {
        WebPages::Open(link);
    }
}

}  // namespace spades
