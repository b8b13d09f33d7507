#pragma once
// One seat at the table as the player sees it: the name, the avatar or a downloaded picture, the
// dealer mark, the turn mark and the bid badge.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Handles.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "game/table/BidWidget.h"

namespace platform {
class HttpClient;
}

namespace spades {

class InGamePlayerDataWidget : public engine::Object {
public:
    static constexpr auto kTemplate = "Prefabs/Game/PlayerWidget";
    using OnError = std::function<void()>;

    // `pictures` downloads seat pictures; with none a download fails at once.
    explicit InGamePlayerDataWidget(platform::HttpClient* pictures = nullptr);

    void SetName(std::string_view name);
    void SetAsDealer(bool isDealer);
    void SetTurn(bool isEnabled);
    // A built-in avatar, by resource path.
    void SetImage(std::string_view sprite);
    void SetImage(std::string url, OnError onError);
    void ShowBid(int bid, int poss);
    void HideBid();

    const std::string& PendingUrl() const { return url; }

protected:
    void Awake() override;
    void Update() override;

private:
    void StartDownload();
    void StartDownload(std::string address);

    platform::HttpClient* pictures;
    engine::Image playerImage;
    engine::Image playerSocialImage;
    engine::Text playerName;
    engine::Group dealerIndicator;
    engine::Group turnIndicator;
    engine::Ref<BidWidget> bidWidget;
    OnError onError;
    std::string url;
    std::int64_t lastActiveFrame = -1;
};

}  // namespace spades
