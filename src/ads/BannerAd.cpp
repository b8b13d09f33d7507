/*
 * Shows and hides only the picture inside the banner, so the banner object itself lives on while
 * it is hidden.
 */
#include "ads/BannerAd.h"

#include "engine/Handles.h"
#include "engine/ScreenRegistry.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<BannerAd>();

}  // namespace

void BannerAd::Awake() {
    SetShown(true);
}

void BannerAd::SetShown(bool value) {
    shown = value;
    Find<engine::Group>("bannerPicture").SetVisible(value);
}

}  // namespace spades
