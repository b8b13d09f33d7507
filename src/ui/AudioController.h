#pragma once
// The one owner of the game's sound: the music playlist, the effects by id, and the mixer's three volumes
// in decibels, started from the player's saved sound settings and reporting every change back to them.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace spades {

// One piece of the playlist.
struct TrackDef {
    // The music's resource path, without extension ("Audio/Music/MidnightFelt").
    std::string track;
    std::string trackName;
    std::string artist;
    // Seconds; none when the file couldn't be measured, and then the track never ends by itself.
    std::optional<double> length;
};

// The saved settings the controller starts from and writes to.
struct SoundSettings {
    bool soundOn = true;
    bool musicLoop = false;
    // Decibels, as the player set them; a value the mixer mutes is kept as it was given.
    float musicVolume = 0;
    float sfxVolume = 0;
    int playingSongIndex = 0;
};

class AudioController : public engine::Object {
public:
    enum class TrackMode { SingleTrackLoop = 0, AllTracksSequence = 1 };

    enum class SFXid {
        nullSFX = 0,
        cardSelect = 1,
        cardFlick = 2,
        cardLand = 3,
        cardLandLoud = 4,
        cardSlideOff = 5,
        cardDeal = 6,
        cardPlay = 7,
        gameWon = 8,
        gameLost = 9,
        cameraWhir = 10,
        msgSlideIn = 11,
        msgSlideOut = 12,
        reneg = 13,
        applause = 14,
        coinReward = 15,
        buttonPress = 16,
        closePress = 17,
        togglePress = 18,
        panelSlideIn = 19,
        panelSlideOut = 20,
        tableSlideIn = 21,
        tableSliderOut = 22,
        timedOut = 23,
        spadesBroken = 24,
    };

    // Told the saved settings after every change, to keep the save holder's copy in step.
    using SettingsSink = std::function<void(const SoundSettings&)>;

    static constexpr float kMuted = -80;
    // A volume at or below this silences its channel.
    static constexpr float kQuietest = -30;

    AudioController(std::vector<TrackDef> tracks, SoundSettings saved, SettingsSink sink = {});

    static AudioController* Instance() { return instance.Get(); }
    // The packaged playlist (Audio/Music/tracks.json), each track measured.
    static std::vector<TrackDef> ReadPlaylist();
    // The resource path of an effect, or none for nullSFX and values that name no effect.
    static std::optional<std::string> EffectPath(SFXid id);
    // The effect of that name ("buttonPress"), or none.
    static std::optional<SFXid> EffectNamed(std::string_view name);

    // Plays the effect when there is a controller; nothing otherwise.
    static void PlaySFX(SFXid id);
    void PlaySFXIntern(SFXid id);

    TrackMode currentPlayMode() const { return playMode; }
    void setCurrentPlayMode(TrackMode mode);

    void PlayMusicWithIndex(int index);
    TrackDef PlayNextMusicTrack();
    TrackDef PlayPreviousMusicTrack();
    TrackDef GetCurrentTrack() const;
    int CurrentMusicIndex() const { return currentMusicIndex; }

    void PlayMusic();
    void StopMusic();
    void PauseMusic();
    // Whether the music source is sounding the current track.
    bool MusicIsPlaying() const { return playing; }
    bool SoundOn() const { return soundOn; }

    void MuteAll();
    void UnMuteAll();
    void setMusicVol(float ratio);
    void setSFXVol(float ratio);
    void setMasterVol(float ratio);
    float getMusicVol() const;
    float getSFXVol() const;

    const SoundSettings& Saved() const { return saved; }

    // Raised whenever a track is selected.
    static inline engine::Event<TrackDef> TrackChangedEvent;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void SetVolume(const char* parameter, float decibels);
    void SelectTrack(int index);
    void StartCurrentTrack();
    void Changed();

    static inline engine::Ref<AudioController> instance;

    std::vector<TrackDef> musicTracks;
    SoundSettings saved;
    SettingsSink sink;
    TrackMode playMode = TrackMode::AllTracksSequence;
    int currentMusicIndex = 0;
    bool soundOn = true;
    bool playing = false;
    // Real time at which the current track began, to tell when it has played through.
    double startedAt = 0;
    // Set while the track is held by PauseMusic, so the next PlayMusic goes on from where it was.
    bool paused = false;
    double pausedAt = 0;
};

}  // namespace spades
