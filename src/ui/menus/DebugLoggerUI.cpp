#include "ui/menus/DebugLoggerUI.h"

#include "engine/ScreenRegistry.h"
#include "ui/ScreenManager.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<DebugLoggerUI>();

}  // namespace

void DebugLoggerUI::Awake() {
    FadingScreen::Awake();
    text = Find<engine::Text>("text");
}

// The report comes from the backend, which the accounts bring; until then it is the empty text of a
// game without one.
void DebugLoggerUI::Start() {
    FadingScreen::Start();
    text.SetText("");
}

void DebugLoggerUI::OnButtonPressed(const std::string& name) {
    if (name == "Close") {
        ScreenManager::Instance()->RemoveScreen();
    }
}

}  // namespace spades
