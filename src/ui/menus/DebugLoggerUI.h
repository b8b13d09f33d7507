#pragma once
// The hidden status viewer behind the credits: the backend's report of the sign-in state, its
// libraries, the current user and the last profile fetch, taken once when the viewer opens.

#include <string>

#include "engine/Handles.h"
#include "ui/FadingScreen.h"

namespace spades {

class DebugLoggerUI : public FadingScreen<DebugLoggerUI, PushesItself::WhenStarted> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/DebugLogger";

protected:
    void Awake() override;
    void Start() override;
    void OnButtonPressed(const std::string& name) override;

private:
    engine::Text text;
};

}  // namespace spades
