/*
 * A press starts two sequences that meet in the stored picture: Capture takes the screen, fills
 * the texture, starts the flash and saves the file, while WaitForScreenshot holds until the
 * texture is there and then opens the preview. The callback given to the preview empties the
 * texture and the path again. What the class needs from other screens comes through the hooks, and
 * either of them may be left unset.
 */
#include "ads/VkScreenShotManager.h"

#include "engine/Log.h"
#include "engine/ScreenCapture.h"
#include "services/AnalyticsController.h"

namespace spades {

VkScreenShotManager::VkScreenShotManager(platform::Gallery gallery, Hooks hooks)
    : Object("ScreenFlash"), gallery(std::move(gallery)), hooks(std::move(hooks)) {}

void VkScreenShotManager::Awake() {
    instance = this;
    flash = Find<engine::Group>("flash");
    flash.SetVisible(false);
}

void VkScreenShotManager::OnTakeScreenshotButtonPressed() {
    // An unset hook counts as no game screen.
    const bool inGame = hooks.gameScreenExists && hooks.gameScreenExists();
    AnalyticsController::LogEvent(inGame ? "GP_Screenshot_but" : "MM_Screenshot_but");
    StartSequence(WaitForScreenshot());
    StartSequence(Capture());
}

// The screen is taken on the next frame, as drawn once the press is over, without the flash.
engine::Sequence VkScreenShotManager::Capture() {
    co_await engine::NextFrame{};
    const auto captured = engine::ScreenCapture::Capture();
    if (!captured) {
        engine::Log::Error("the screen can't be captured: no screenshot is taken");
        co_return;
    }
    // The picture is stored before the save, so a failed save still leaves the preview a picture
    // to show.
    ScreenshotTaken(*captured);
    const auto saved = gallery.SaveJpeg(*captured, kAlbum, kFilePrefix);
    if (!saved) {
        engine::Log::Error("the screenshot can't be saved: {}", saved.Error());
        co_return;
    }
    ScreenshotSaved(saved.Value());
}

void VkScreenShotManager::ScreenshotTaken(const engine::Picture& captured) {
    StartSequence(Flash());
    texture = captured;
}

void VkScreenShotManager::ScreenshotSaved(const std::string& file) {
    engine::Log::Error(file);
    path = file;
}

engine::Sequence VkScreenShotManager::Flash() {
    flash.SetVisible(true);
    co_await engine::Seconds{kFlashSeconds};
    flash.SetVisible(false);
}

engine::Sequence VkScreenShotManager::WaitForScreenshot() {
    auto taken = [this] { return texture.has_value(); };
    co_await engine::Until(taken);
    if (!hooks.showPreview) {
        co_return;
    }
    // The callback can run after this object is gone, so it holds a Ref and checks it before
    // touching the fields.
    const engine::Ref<VkScreenShotManager> self(*this);
    auto clear = [self] {
        if (self) {
            self.Get()->texture.reset();
            self.Get()->path.reset();
        }
    };
    hooks.showPreview(*texture, path, clear);
}

}  // namespace spades
