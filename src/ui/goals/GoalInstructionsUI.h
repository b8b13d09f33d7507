#pragma once
// The goals' introduction: what the season is, and the video that unlocks it.

#include <string>

#include "ui/FadingScreen.h"

namespace spades {

class GoalInstructionsUI : public FadingScreen<GoalInstructionsUI, PushesItself::WhenStarted> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/GoalInstructions";

    void WatchPressed();

protected:
    void OnButtonPressed(const std::string& name) override;
};

}  // namespace spades
