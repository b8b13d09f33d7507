/*
 * Scrolls the credits in an endless loop of phases that hand over to one another. WaitToStart
 * pauses and sets canMove, Update then moves the position from 1 down to 0 and starts FadeText,
 * which returns to the top and starts WaitToStart again. canMove and fadingText tell Update which
 * phase is on, and `cycle` holds the running sequence so that StartOver can stop it.
 */
#include "ui/menus/CreditsMenu.h"

#include "engine/Log.h"
#include "engine/ScreenRegistry.h"
#include "engine/Time.h"
#include "ui/menus/DebugLoggerUI.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<CreditsMenu>();

}  // namespace

void CreditsMenu::Awake() {
    FadingScreen::Awake();
    scrollRect = Find<engine::ScrollView>("scrollRect");
    creditsText = Find<engine::Text>("creditsText");
}

void CreditsMenu::Start() {
    canvasGroup.SetOpacity(0);
    StartOver();
}

void CreditsMenu::StartOver() {
    // Stopped first, or the old sequence could wake later and change the flags of the new round.
    StopSequence(cycle);
    canMove = false;
    fadingText = false;
    SetPosition(1);
    creditsText.SetOpacity(1);
    cycle = StartSequence(WaitToStart());
}

engine::Sequence CreditsMenu::ShowScreen() {
    // Pauses and fades advance only through their sequence, so one that is no longer running would
    // leave the text stuck. Scrolling is left alone, since Update drives it.
    const bool interrupted = (fadingText || !canMove) && !cycle.IsRunning();
    if (interrupted) {
        StartOver();
    }
    return FadingScreen::ShowScreen();
}

// Scaled time throughout: the credits stand still while the game's time is stopped.
engine::Sequence CreditsMenu::WaitToStart() {
    co_await engine::Seconds{waitTime};
    canMove = true;
}

void CreditsMenu::Update() {
    if (canMove && position > 0) {
        // At the default speed of 0.2 the whole text takes about five seconds.
        SetPosition(position - scrollSpeed * engine::Time::Delta());
    } else if (!fadingText && position <= 0) {
        // Set before the sequence starts, so that the next frames at position 0 don't start a
        // second fade.
        fadingText = true;
        cycle = StartSequence(FadeText());
    }
}

engine::Sequence CreditsMenu::FadeText() {
    co_await engine::Seconds{waitTime};
    engine::Log::Info("Fading text");
    creditsText.SetOpacity(1);
    for (float t = 0; t < kFadeSeconds;) {
        t += engine::Time::Delta();
        creditsText.SetOpacity(1 - t / kFadeSeconds);
        co_await engine::NextFrame{};
    }
    engine::Log::Info("Credits are clear!");
    // These three change together before the next wait. With canMove still set, Update would
    // scroll at once; with fadingText cleared at position 0, it would start another fade.
    canMove = false;
    SetPosition(1);
    fadingText = false;
    co_await engine::Seconds{kRestAtTopSeconds};
    // The text stays faded out during the rest at the top and reappears here, before the full
    // pause of WaitToStart.
    creditsText.SetOpacity(1);
    cycle = StartSequence(WaitToStart());
}

void CreditsMenu::SetPosition(float value) {
    // The last scroll step usually overshoots, for example to -0.002, and is held at 0.
    position = value < 0 ? 0 : value;
    scrollRect.SetNormalizedPosition(position);
}

void CreditsMenu::OnButtonPressed(const std::string& name) {
    if (name == "Close") {
        CloseButtonPressed();
    } else if (name == "AppVersion") {
        OnAppVersionPressed();
    }
}

void CreditsMenu::CloseButtonPressed() {
    ScreenManager::Instance()->RemoveScreen();
}

// Taps count for as long as the screen is open, with no limit on the time between them.
void CreditsMenu::OnAppVersionPressed() {
    if (++debugTapCounter >= kTapsToOpenViewer) {
        // Counting starts afresh, so three more taps open the viewer again.
        debugTapCounter = 0;
        DebugLoggerUI::ShowUI();
    }
}

}  // namespace spades
