#pragma once
// The one-time screen that tells the player what push messages are for before the game registers for
// them: the main menu opens it on the first launch, and closing it registers.

#include <string>

#include "engine/Handles.h"
#include "ui/BaseUI.h"
#include "ui/IAnimatedScreen.h"

namespace spades {

class PushNotificationInfoUI : public BaseUI<PushNotificationInfoUI>, public IAnimatedScreen {
public:
    static constexpr auto kTemplate = "Prefabs/UI/PushNotificationInfoAndroid";

    static engine::Ref<PushNotificationInfoUI> ShowUI();

    engine::Sequence ShowScreen() override;
    engine::Sequence HideScreen() override;

protected:
    void Awake() override;
    // Pushes itself the frame after it is made, over the main menu that made it.
    void Start() override;
    void OnButtonPressed(const std::string& name) override;

private:
    engine::Group canvasGroup;
};

}  // namespace spades
