/*
 * Shows a screenshot, shares the site's link with the typed message and fades out on closing.
 * ShowUI creates the screen, and Init then fills it and returns it for chaining. Closing runs as a
 * sequence: the fade, the caller's onClose, then destruction.
 */
#include "ui/news/ShareScreenshotController.h"

#include "ads/NativeShare.h"
#include "engine/Scene.h"
#include "engine/ScreenRegistry.h"
#include "ui/ScreenManager.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<ShareScreenshotController>();

}  // namespace

engine::Ref<ShareScreenshotController> ShareScreenshotController::ShowUI() {
    return InstantiatePrefab(kTemplate, false);
}

void ShareScreenshotController::Awake() {
    canvasGroup = Find<engine::Group>("ShareScreenshotScreen");
    image = Find<engine::Image>("image");
    input = Find<engine::InputField>("input");
    BlockWhatLiesUnder();
}

// The preview keeps the picture's proportions; its template fits it so.
ShareScreenshotController& ShareScreenshotController::Init(const std::optional<engine::Picture>& screenshot,
                                                           const std::optional<std::string>& file) {
    // Without a screenshot nothing changes, and a file name passed along is ignored too.
    if (!screenshot) {
        return *this;
    }
    texture = screenshot;
    image.SetPicture(*screenshot);
    // An empty path means the picture came without a file.
    filePath = file.value_or("");
    return *this;
}

// The link goes as the text and the player's message as the subject; the picture itself stays here.
void ShareScreenshotController::FBShareButtonPressed() {
    NativeShare::ShareLink(WebsiteUrl, input.Value(), std::nullopt);
}

void ShareScreenshotController::CloseButtonPressed() {
    // The screen can still take a press while it fades; the flag keeps a second one from running
    // onClose twice.
    if (!closing) {
        closing = true;
        StartSequence(Close());
    }
}

engine::Sequence ShareScreenshotController::Close() {
    co_await ScreenManager::FadeScreen(canvasGroup, 1, 0);
    // The callback is optional and runs after the fade but before destruction, so it can still
    // read this screen, such as its FilePath.
    if (onClose) {
        onClose();
    }
    engine::Scene::Destroy(*this);
}

void ShareScreenshotController::OnButtonPressed(const std::string& name) {
    if (name == "Close") {
        CloseButtonPressed();
    } else if (name == "Share") {
        FBShareButtonPressed();
    }
}

}  // namespace spades
