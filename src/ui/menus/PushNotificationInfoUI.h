#pragma once
// The one-time screen that tells the player what push messages are for before the game registers for
// them: the main menu opens it on the first launch, and closing it registers.

#include <string>

#include "ui/FadingScreen.h"

namespace spades {

// Pushes itself the frame after it is made, over the main menu that made it.
class PushNotificationInfoUI : public FadingScreen<PushNotificationInfoUI, PushesItself::WhenStarted> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/PushNotificationInfoAndroid";

protected:
    void OnButtonPressed(const std::string& name) override;
};

}  // namespace spades
