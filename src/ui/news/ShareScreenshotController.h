#pragma once
// The screenshot's preview: the picture just taken, a field for the player's message and a button that
// shares the game's link with it. It lies over everything at the scene's root, off the screen stack, so
// leaving the table doesn't take it away.

#include <functional>
#include <optional>
#include <string>

#include "engine/Handles.h"
#include "engine/Picture.h"
#include "engine/Sequence.h"
#include "ui/BaseUI.h"

namespace spades {

class ShareScreenshotController : public BaseUI<ShareScreenshotController> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/ShareScreenshotScreen";

    // The game's web site, which the share sends; the program sets it.
    static inline std::string WebsiteUrl;

    static engine::Ref<ShareScreenshotController> ShowUI();
    ShareScreenshotController& Init(const std::optional<engine::Picture>& screenshot,
                                    const std::optional<std::string>& file);
    void CloseButtonPressed();
    void FBShareButtonPressed();

    std::function<void()> onClose;
    const std::string& FilePath() const { return filePath; }

protected:
    void Awake() override;
    void OnButtonPressed(const std::string& name) override;

private:
    engine::Sequence Close();

    engine::Group canvasGroup;
    engine::Image image;
    engine::InputField input;
    std::string filePath;
    std::optional<engine::Picture> texture;
    bool closing = false;
};

}  // namespace spades
