#pragma once
// The chooser of the avatar's frame and the nameplate: arrows step through those the player may show,
// and the player card shows the result. The choice is written when the screen closes.

#include <string>

#include "engine/Handles.h"
#include "engine/Ref.h"
#include "ui/FadingScreen.h"
#include "ui/player/ProfileDisplayUI.h"

namespace spades {

class AvatarBling : public FadingScreen<AvatarBling> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Options/AvatarBling";

    void SetData();
    void OnLeftRightFramePressed(int direction);
    void OnLeftRightNameplatePressed(int direction);

protected:
    void Awake() override;
    void Start() override;
    void OnButtonPressed(const std::string& name) override;

private:
    engine::Ref<ProfileDisplayUI> profile;
    engine::Image frame;
    engine::Image nameplate;
    engine::Text frameText;
    engine::Text nameplateText;
};

}  // namespace spades
