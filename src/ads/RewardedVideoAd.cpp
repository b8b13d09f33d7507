#include "ads/RewardedVideoAd.h"

#include "ads/AdManager.h"
#include "data/LocalizationController.h"
#include "engine/Scene.h"
#include "engine/ScreenRegistry.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<RewardedVideoAd>();

std::string Wording(std::string_view key, std::string_view fallback) {
    const LocalizationController* texts = LocalizationController::Instance();
    const auto text = texts != nullptr ? texts->Text(key) : std::nullopt;
    return std::string(text.value_or(fallback));
}

// The wording with the seconds in place of its "{}".
std::string WithSeconds(std::string wording, int seconds) {
    if (const auto at = wording.find("{}"); at != std::string::npos) {
        wording.replace(at, 2, std::to_string(seconds));
    }
    return wording;
}

}  // namespace

void RewardedVideoAd::Awake() {
    BlockWhatLiesUnder();
    countdown = Find<engine::Text>("Countdown");
    progress = Find<engine::Group>("Progress");
}

void RewardedVideoAd::Start() {
    StartSequence(CountDown());
}

engine::Sequence RewardedVideoAd::CountDown() {
    const std::string format = Wording(kCountdownKey, kCountdownText);
    for (int left = kVideoSeconds; left > 0; --left) {
        countdown.SetText(WithSeconds(format, left));
        ShowProgress(static_cast<float>(kVideoSeconds - left) / kVideoSeconds);
        co_await engine::RealSeconds{1};
    }
    ShowProgress(1);
    rewarded = true;
    countdown.SetText(Wording(kEarnedKey, kEarnedText));
    if (AdManager* manager = AdManager::Instance()) {
        manager->OnVideoRewarded();
    }
}

void RewardedVideoAd::ShowProgress(float share) const {
    const float width = progress.Size().x;
    progress.SetPosition({width * share - width, 0});
}

void RewardedVideoAd::OnButtonPressed(const std::string& name) {
    if (name != "Close") {
        return;
    }
    engine::Scene::Destroy(*this);
    if (AdManager* manager = AdManager::Instance()) {
        manager->OnVideoClosed();
    }
}

}  // namespace spades
