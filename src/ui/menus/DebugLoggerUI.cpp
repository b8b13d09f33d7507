#include "ui/menus/DebugLoggerUI.h"

#include "engine/ScreenRegistry.h"
#include "services/ServerHandler.h"
#include "ui/ScreenManager.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<DebugLoggerUI>();

}  // namespace

void DebugLoggerUI::Awake() {
    FadingScreen::Awake();
    text = Find<engine::Text>("text");
}

// The report is taken once, as it stands when the viewer opens; a game without a backend reports the
// empty text.
void DebugLoggerUI::Start() {
    FadingScreen::Start();
    const ServerHandler* backend = ServerHandler::Instance();
    text.SetText(backend != nullptr ? backend->GetLogs() : std::string());
}

void DebugLoggerUI::OnButtonPressed(const std::string& name) {
    if (name == "Close") {
        ScreenManager::Instance()->RemoveScreen();
    }
}

}  // namespace spades
