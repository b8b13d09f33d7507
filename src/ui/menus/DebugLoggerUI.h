#pragma once
// The hidden status viewer behind the credits: the backend's report of the sign-in state, its
// libraries, the current user and the last profile fetch, taken once when the viewer opens.

#include <string>

#include "engine/Handles.h"
#include "ui/BaseUI.h"
#include "ui/IAnimatedScreen.h"

namespace spades {

class DebugLoggerUI : public BaseUI<DebugLoggerUI>, public IAnimatedScreen {
public:
    static constexpr auto kTemplate = "Prefabs/UI/DebugLogger";

    static engine::Ref<DebugLoggerUI> ShowUI();

    engine::Sequence ShowScreen() override;
    engine::Sequence HideScreen() override;

protected:
    void Awake() override;
    // Pushes itself the frame after it is made.
    void Start() override;
    void OnButtonPressed(const std::string& name) override;

private:
    engine::Group canvasGroup;
    engine::Text text;
};

}  // namespace spades
