#pragma once
// The audio settings panel: sound on or off, the music and effects volumes in decibels, the current
// track with the previous and next buttons, and repeat-one or play-all. It drives the sound at once,
// and reports the settings when it goes. The audio screen carries it, and so can the table's pause menu.

#include <span>
#include <string>

#include "engine/Handles.h"
#include "ui/AudioController.h"
#include "ui/UIBase.h"
#include "ui/options/MenuButtons.h"
#include "ui/options/SavedSwitches.h"

namespace spades {

class AudioElementUI : public UIBase {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Options/AudioElement";
    static constexpr auto kSettingsEvent = "audioSettingsChanged";
    // The sliders' ends, in decibels; the lowest setting silences its channel.
    static constexpr float kQuietest = AudioController::kQuietest;
    static constexpr float kLoudest = 0;

    // `eventScreen` names the panel's host in the sound switch's events: "Audio" on the audio screen.
    explicit AudioElementUI(std::string eventScreen);

    void SoundToggle(bool value);
    void MusicSliderChanged();
    void SFXSliderChanged();
    void SetTrackInfo(const TrackDef& info);
    void LogAudioSettingsChangedEvent() const;

    // A volume as the settings event reports it: tenths of a decibel, halves to even.
    static long ReportedVolume(float decibels);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnButtonPressed(const std::string& name) override;

private:
    static const MenuButton<AudioElementUI> kButtons[];

    void FlipLoop();
    void PreviousTrack();
    void NextTrack();
    void ShowLoop();

    std::string eventScreen;
    SavedSwitches sound;
    engine::Slider musicSlider;
    engine::Slider sfxSlider;
    engine::Group loopImage;
    engine::Group sequenceImage;
    engine::Text trackName;
    engine::Text trackArtist;
    // True while one track repeats.
    bool toggleEnabled = false;
    int trackChangedId = 0;
};

}  // namespace spades
