#include "ui/menus/DebugLoggerUI.h"

#include "engine/ScreenRegistry.h"
#include "ui/ScreenManager.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<DebugLoggerUI>();

}  // namespace

engine::Ref<DebugLoggerUI> DebugLoggerUI::ShowUI() {
    return InstantiatePrefab(kTemplate, true);
}

void DebugLoggerUI::Awake() {
    canvasGroup = Find<engine::Group>(Name());
    text = Find<engine::Text>("text");
    canvasGroup.SetOpacity(0);
}

// The report comes from the backend, which the accounts bring; until then it is the empty text of a
// game without one.
void DebugLoggerUI::Start() {
    if (const auto manager = ScreenManager::Instance()) {
        manager->AddScreen(*this);
    }
    text.SetText("");
}

engine::Sequence DebugLoggerUI::ShowScreen() {
    return ScreenManager::FadeScreen(canvasGroup, 0, 1);
}

engine::Sequence DebugLoggerUI::HideScreen() {
    return ScreenManager::FadeScreen(canvasGroup, 1, 0);
}

void DebugLoggerUI::OnButtonPressed(const std::string& name) {
    if (name == "Close") {
        ScreenManager::Instance()->RemoveScreen();
    }
}

}  // namespace spades
