#pragma once
// The player's screenshots: the screen is captured and saved as a JPEG into the game's album of the
// gallery, the screen flashes, and the preview opens where a message can go with the game's link.

#include <functional>
#include <optional>
#include <string>

#include "engine/Handles.h"
#include "engine/Object.h"
#include "engine/Picture.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "platform/Gallery.h"

namespace spades {

class VkScreenShotManager : public engine::Object {
public:
    static constexpr auto kTemplate = "Prefabs/UI/ScreenFlash";
    static constexpr auto kFilePrefix = "Vk_Game_";
    static constexpr auto kAlbum = "Valkrin";
    static constexpr float kFlashSeconds = 0.15f;

    struct Hooks {
        // Whether a game screen exists, which names the button's event.
        std::function<bool()> gameScreenExists;
        // Opens the preview with the screenshot and its file (none when not yet saved); `onClose` runs
        // when the preview has faded out.
        std::function<void(const engine::Picture&, const std::optional<std::string>&, std::function<void()>)>
            showPreview;
    };

    VkScreenShotManager(platform::Gallery gallery, Hooks hooks);

    static VkScreenShotManager* Instance() { return instance.Get(); }

    void OnTakeScreenshotButtonPressed();

    const std::optional<engine::Picture>& Texture() const { return texture; }
    const std::optional<std::string>& Path() const { return path; }

protected:
    void Awake() override;

private:
    engine::Sequence Capture();
    engine::Sequence WaitForScreenshot();
    engine::Sequence Flash();
    void ScreenshotTaken(const engine::Picture& captured);
    void ScreenshotSaved(const std::string& file);

    static inline engine::Ref<VkScreenShotManager> instance;
    platform::Gallery gallery;
    Hooks hooks;
    engine::Group flash;
    std::optional<engine::Picture> texture;
    std::optional<std::string> path;
};

}  // namespace spades
