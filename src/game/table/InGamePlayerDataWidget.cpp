/*
 * Fills in one seat's display and switches its picture between a built-in avatar and a downloaded
 * one. A download starts at once while the widget is active; otherwise the address waits in url
 * until Update notices that the widget is running again. Both routes end in StartDownload, which
 * either swaps the two image handles' visibility or reports failure through onError. Bids are
 * passed on to a BidWidget, which exists only when the template has a badge for it.
 */
#include "game/table/InGamePlayerDataWidget.h"

#include "engine/Scene.h"
#include "engine/ScreenRegistry.h"
#include "engine/Time.h"
#include "platform/HttpClient.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<InGamePlayerDataWidget>();

}  // namespace

using engine::Presence;

InGamePlayerDataWidget::InGamePlayerDataWidget(platform::HttpClient* pictures)
    : Object("PlayerWidget"), pictures(pictures) {}

void InGamePlayerDataWidget::Awake() {
    playerImage = Find<engine::Image>("playerImage");
    playerSocialImage = Find<engine::Image>("playerSocialImage");
    playerName = Find<engine::Text>("playerName");
    dealerIndicator = Find<engine::Group>("dealerIndicator", Presence::Optional);
    turnIndicator = Find<engine::Group>("turnIndicator", Presence::Optional);
    dealerIndicator.SetVisible(false);
    turnIndicator.SetVisible(false);
    // The two bid texts are looked up only once the badge is found, so a template without a badge
    // needs neither. bidWidget then stays null, which ShowBid and HideBid check for.
    if (const auto badge = Find<engine::Group>("bidWidget", Presence::Optional); badge.IsBound()) {
        bidWidget = engine::Scene::Create<BidWidget>(
            this, BidWidget::Parts{badge, Find<engine::Text>("bidText"), Find<engine::Text>("bidPossibles")});
    }
    lastActiveFrame = engine::Time::Frame();
}

void InGamePlayerDataWidget::Update() {
    // A frame missed means the widget was inactive: a picture waiting for it is fetched again.
    const std::int64_t frame = engine::Time::Frame();
    // After an update in frame 100, one in frame 101 is no gap, while one in frame 105 is, since
    // 105 > 101. Awake stamps the frame so that the first update has something to compare with.
    if (frame > lastActiveFrame + 1 && !url.empty()) {
        StartDownload();
    }
    lastActiveFrame = frame;
}

void InGamePlayerDataWidget::SetName(std::string_view name) {
    playerName.SetText(name);
}

void InGamePlayerDataWidget::SetAsDealer(bool isDealer) {
    dealerIndicator.SetVisible(isDealer);
}

void InGamePlayerDataWidget::SetTurn(bool isEnabled) {
    turnIndicator.SetVisible(isEnabled);
}

void InGamePlayerDataWidget::SetImage(std::string_view sprite) {
    playerSocialImage.SetVisible(false);
    playerImage.SetVisible(true);
    playerImage.SetPicture(sprite);
}

// The callback is stored before the download starts, because with no HTTP client StartDownload
// fails immediately and needs it already in place.
void InGamePlayerDataWidget::SetImage(std::string address, OnError error) {
    onError = std::move(error);
    if (ActiveInHierarchy()) {
        StartDownload(std::move(address));
    } else {
        url = std::move(address);
    }
}

void InGamePlayerDataWidget::StartDownload() {
    StartDownload(url);
}

void InGamePlayerDataWidget::StartDownload(std::string address) {
    if (pictures == nullptr) {
        // The callback is taken out of the field before it runs, so it fires at most once, and a
        // new one that it sets through SetImage is not wiped afterwards.
        if (auto failed = std::exchange(onError, {})) {
            failed();
        }
        return;
    }
    engine::OnCompleted(*this, pictures->GetPicture(std::move(address)),
                        [this](const platform::PictureResponse& answer) {
                            // A successful answer without a picture counts as a failure too. In
                            // both cases the images are left as they were, so an avatar already
                            // shown stays.
                            if (!answer.Ok() || !answer.picture) {
                                if (auto failed = std::exchange(onError, {})) {
                                    failed();
                                }
                                return;
                            }
                            playerImage.SetVisible(false);
                            playerSocialImage.SetVisible(true);
                            playerSocialImage.SetPicture(*answer.picture);
                            onError = {};
                        });
}

void InGamePlayerDataWidget::ShowBid(int bid, int poss) {
    if (bidWidget) {
        // The sequence is started on the badge's own object, not on this widget.
        bidWidget->StartSequence(bidWidget->Show(bid, poss));
    }
}

void InGamePlayerDataWidget::HideBid() {
    if (bidWidget) {
        bidWidget->Hide();
    }
}

}  // namespace spades
