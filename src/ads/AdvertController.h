#pragma once
// The game's own promotion on the main scene: the ticker of news lines along the top while the main menu
// is up, and the house-ad banner at the foot, which opens its address when pressed. The configuration's
// house ad becomes the default that every new main menu puts back; a location game shows its own.

#include <memory>
#include <optional>
#include <string>

#include "engine/Handles.h"
#include "engine/Object.h"
#include "engine/Picture.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "platform/HttpClient.h"

namespace spades {

class AdvertController : public engine::Object {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Ads/HouseAd";
    // Every house ad is shown on a canvas of this size, whatever the size of its picture.
    static constexpr int kAdWidth = 1658;
    static constexpr int kAdHeight = 162;
    // A house ad's picture is small; anything larger than this is refused before it is read.
    static constexpr std::size_t kMaxPictureBytes = 2 * 1024 * 1024;

    // `website` is the address the banner opens before any house ad has arrived.
    AdvertController(std::unique_ptr<platform::HttpClient> http, std::string website);

    static AdvertController* Instance() { return instance.Get(); }

    void ShowTopTicker();
    void HideTopTicker();
    void StartFetchDirectAdImage(std::string image, std::string content, bool cacheAsDefault);
    void SetDefault();
    void openAdInNativeBrowser();

    const std::string& DirectAdUrl() const { return directAdURL; }
    // The picture the banner shows, none while it shows the template's.
    const std::optional<engine::Picture>& ShownAd() const { return shownTexture; }
    bool HasDefault() const { return defaultTexture.has_value(); }

protected:
    void Awake() override;
    void Start() override;
    void OnButtonPressed(std::string_view name) override;

private:
    engine::Sequence FetchDirectAdImage(std::string image, std::string content, bool cacheAsDefault);
    // The configuration's house ad, once the configuration has arrived.
    engine::Sequence TakeConfiguredAd();
    void Show(const engine::Picture& picture);

    static inline engine::Ref<AdvertController> instance;

    std::unique_ptr<platform::HttpClient> http;
    engine::Group TopTicker;
    engine::Button directAdPanel;
    engine::Image directAdImage;
    std::string directAdURL;
    std::string nextDirectAdURL;
    std::optional<engine::Picture> shownTexture;
    std::optional<engine::Picture> defaultTexture;
    std::optional<std::string> defaultAdUrl;
};

}  // namespace spades
