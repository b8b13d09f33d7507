/*
 * Connects the controls of the audio panel to the AudioController, which makes the changes audible
 * at once. Awake finds the controls and attaches their handlers, Start fills them from the
 * controller's current state and subscribes to track changes, and OnDestroy ends the subscription
 * and reports the final settings. The controller is looked up anew for each action and may be
 * null, in which case the sound is left alone.
 */
#include "ui/options/AudioElementUI.h"

#include <cmath>

#include "data/LocalDataManager.h"
#include "engine/ScreenRegistry.h"
#include "services/AnalyticsController.h"

namespace spades {
namespace {

// Registered with a factory instead of the plain form, because the constructor needs a host name.
// A panel made this way reports its switch as "AudioMenu_Sound_ON", one made by the audio screen
// as "Audio_Sound_ON".
[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add(AudioElementUI::kTemplate, [] {
    return engine::Ref<engine::Object>(engine::Templates::Instantiate<AudioElementUI>(
        AudioElementUI::kTemplate, nullptr, std::string("AudioMenu")));
});

const SavedSwitch kSoundSwitch[] = {{"soundToggle", "Sound", &LocalDataManager::SoundOn}};

}  // namespace

const MenuButton<AudioElementUI> AudioElementUI::kButtons[] = {
    {"Loop", "", &AudioElementUI::FlipLoop},
    {"Left", "", &AudioElementUI::PreviousTrack},
    {"Right", "", &AudioElementUI::NextTrack},
};

AudioElementUI::AudioElementUI(std::string eventScreen) : eventScreen(std::move(eventScreen)) {}

void AudioElementUI::Awake() {
    // The table has a single row, so the callback needn't look at which switch changed.
    sound = SavedSwitches(*this, eventScreen, kSoundSwitch,
                          [this](const SavedSwitch&, bool isOn) { SoundToggle(isOn); });
    musicSlider = Find<engine::Slider>("musicSlider", engine::Presence::Optional);
    sfxSlider = Find<engine::Slider>("sfxSlider", engine::Presence::Optional);
    loopImage = Find<engine::Group>("loopImage");
    sequenceImage = Find<engine::Group>("sequenceImage");
    trackName = Find<engine::Text>("trackName");
    trackArtist = Find<engine::Text>("trackArtist");
    // The range is in place before Start sets the values, which are decibels from kQuietest up to
    // 0.
    for (const engine::Slider& slider : {musicSlider, sfxSlider}) {
        slider.SetRange(kQuietest, kLoudest);
    }
    musicSlider.OnChanged([this](float) { MusicSliderChanged(); });
    sfxSlider.OnChanged([this](float) { SFXSliderChanged(); });
}

void AudioElementUI::Start() {
    // Without a controller the panel keeps the look of its template, and no subscription is made.
    AudioController* audio = AudioController::Instance();
    if (audio == nullptr) {
        return;
    }
    SetTrackInfo(audio->GetCurrentTrack());
    // The flag is taken from the controller here and afterwards changed only by FlipLoop. A mode
    // other than SingleTrackLoop shows as the sequence.
    toggleEnabled = audio->currentPlayMode() == AudioController::TrackMode::SingleTrackLoop;
    ShowLoop();
    sound.ShowSaved();
    // The mixer's values: a volume that the quietest setting muted shows at the slider's low end.
    musicSlider.SetValue(audio->getMusicVol());
    sfxSlider.SetValue(audio->getSFXVol());
    // The handler holds this panel's address, so the id is kept for OnDestroy to remove it before
    // the panel is gone.
    trackChangedId =
        AudioController::TrackChangedEvent.Add(*this, [this](TrackDef info) { SetTrackInfo(info); });
}

void AudioElementUI::OnDestroy() {
    AudioController::TrackChangedEvent.Remove(trackChangedId);
    // One event covers the panel's whole life, with the settings as they stand at the end, however
    // often they were changed in between.
    LogAudioSettingsChangedEvent();
}

// The switch has already reported the change and kept it; the sliders follow the template's switch.
void AudioElementUI::SoundToggle(bool value) {
    AudioController* audio = AudioController::Instance();
    if (audio == nullptr) {
        return;
    }
    // The branches mirror each other: sound is unmuted before the music starts, and the music
    // stops before everything is muted.
    if (value) {
        audio->UnMuteAll();
        audio->PlayMusic();
    } else {
        audio->StopMusic();
        audio->MuteAll();
    }
}

// Reads the slider instead of taking the handler's argument, so it can also be called without a
// value at hand. The effects slider works the same way.
void AudioElementUI::MusicSliderChanged() {
    if (AudioController* audio = AudioController::Instance()) {
        audio->setMusicVol(musicSlider.Value());
    }
}

void AudioElementUI::SFXSliderChanged() {
    if (AudioController* audio = AudioController::Instance()) {
        audio->setSFXVol(sfxSlider.Value());
    }
}

// Reached from Start, from the previous and next buttons and from the track event. It only
// overwrites two labels, so being called twice for the same track does no harm.
void AudioElementUI::SetTrackInfo(const TrackDef& info) {
    trackName.SetText(info.trackName);
    trackArtist.SetText(info.artist);
}

void AudioElementUI::OnButtonPressed(const std::string& name) {
    PressMenuButton<AudioElementUI>(*this, kButtons, name);
}

// Flips the panel's own flag and derives the controller's mode from it, so the picture and the
// mode change together. With no controller only the picture changes.
void AudioElementUI::FlipLoop() {
    toggleEnabled = !toggleEnabled;
    ShowLoop();
    if (AudioController* audio = AudioController::Instance()) {
        audio->setCurrentPlayMode(toggleEnabled ? AudioController::TrackMode::SingleTrackLoop
                                                : AudioController::TrackMode::AllTracksSequence);
    }
}

void AudioElementUI::PreviousTrack() {
    if (AudioController* audio = AudioController::Instance()) {
        SetTrackInfo(audio->PlayPreviousMusicTrack());
    }
}

void AudioElementUI::NextTrack() {
    if (AudioController* audio = AudioController::Instance()) {
        SetTrackInfo(audio->PlayNextMusicTrack());
    }
}

void AudioElementUI::ShowLoop() {
    loopImage.SetVisible(toggleEnabled);
    sequenceImage.SetVisible(!toggleEnabled);
}

// For example, -0.25 dB becomes -2.5 and is reported as -2, while -0.75 dB becomes -7.5 and is
// reported as -8. Widening to double first keeps the product exact, so a value close to a half
// isn't rounded onto it before lrint decides.
long AudioElementUI::ReportedVolume(float decibels) {
    // Halves go to the even neighbour under the default rounding mode.
    return std::lrint(static_cast<double>(decibels) * 10);
}

void AudioElementUI::LogAudioSettingsChangedEvent() const {
    const LocalDataManager* save = LocalDataManager::Instance();
    const AudioController* audio = AudioController::Instance();
    // The volumes and the switch come from the save holder, the track and the play mode from the
    // controller; if either is absent, no event is sent.
    if (save == nullptr || audio == nullptr) {
        return;
    }
    const bool repeat = audio->currentPlayMode() == AudioController::TrackMode::SingleTrackLoop;
    AnalyticsController::LogCustomEvent(kSettingsEvent, {{"audioSound", save->SoundOn},
                                                         {"musicVolume", ReportedVolume(save->MusicVolume)},
                                                         {"sfxVolume", ReportedVolume(save->SfxVolume)},
                                                         {"soundTrack", audio->GetCurrentTrack().trackName},
                                                         {"soundtrackRepeat", repeat ? "Repeat" : "Random"}});
}

}  // namespace spades
