#pragma once
// The credits: a text that scrolls up by itself, rests at the end, fades, jumps back to the top and
// starts again for as long as the screen is open. The third tap on its version label opens the status
// viewer.

#include <string>

#include "engine/Handles.h"
#include "ui/FadingScreen.h"

namespace spades {

class CreditsMenu : public FadingScreen<CreditsMenu> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Credits";
    static constexpr int kTapsToOpenViewer = 3;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kRestAtTopSeconds = 0.5f;

    // Share of the text's range moved a second, and the rest before the scroll and before the fade.
    float scrollSpeed = 0.2f;
    float waitTime = 4;

    // A pause or fade that the status viewer cut short (the credits are switched off under it) starts
    // the text over from the top when the credits show again.
    engine::Sequence ShowScreen() override;

    void CloseButtonPressed();
    void OnAppVersionPressed();
    engine::Sequence WaitToStart();

    // 1 at the top of the text, 0 at its end.
    float Position() const { return position; }
    bool CanMove() const { return canMove; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnButtonPressed(const std::string& name) override;

private:
    engine::Sequence FadeText();
    void SetPosition(float value);
    void StartOver();

    engine::ScrollView scrollRect;
    engine::Text creditsText;
    // The running pause or fade, if any.
    engine::SequenceHandle cycle;
    float position = 1;
    bool canMove = false;
    bool fadingText = false;
    int debugTapCounter = 0;
};

}  // namespace spades
