/*
 * Plays the music playlist and the effects through engine::Audio and hands changed settings to the
 * sink. Start applies the saved settings and then selects the saved track; later track changes
 * also pass through SelectTrack, while StartCurrentTrack begins the sound. Update compares the
 * real time since that start with the track's length, then repeats the track or moves on. Where
 * playing or paused is set, the other is cleared, and soundOn decides whether a newly selected
 * track sounds.
 */
#include "ui/AudioController.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "ui/TrackLength.h"

namespace spades {
namespace {

constexpr auto kMaster = "MasterVol";
constexpr auto kMusic = "MusicVol";
constexpr auto kEffects = "SFXVol";
constexpr std::string_view kMusicFolder = "Audio/Music/";
constexpr std::string_view kEffectsFolder = "Audio/Effects/";
constexpr auto kPlaylist = "Audio/Music/tracks.json";
// Levels are in decibels, so 0 leaves the sound unattenuated.
constexpr float kFullLevel = 0;

// Each effect's file under Audio/Effects, by id; the first entry, nullSFX, has none.
constexpr std::string_view kEffectFiles[] = {
    "",
    "cardSelect",
    "cardFlick",
    "cardLand",
    "cardLandLoud",
    "cardSlideOff",
    "cardDeal",
    "cardPlay",
    "gameWon",
    "gameLost",
    "cameraWhir",
    "msgSlideIn",
    "msgSlideOut",
    "reneg",
    "applause",
    "coinReward",
    "buttonPress",
    "closePress",
    "togglePress",
    "panelSlideIn",
    "panelSlideOut",
    "tableSlideIn",
    "tableSliderOut",
    "timedOut",
    "spadesBroken",
};

std::string_view WithoutExtension(std::string_view file) {
    // Only the last dot counts: "a.b.ogg" becomes "a.b", and a name without a dot stays whole.
    const auto dot = file.rfind('.');
    return dot == std::string_view::npos ? file : file.substr(0, dot);
}

// A file name of the playlist stays inside the music folder.
bool IsPlainFileName(std::string_view file) {
    return !file.empty() && file.find('/') == std::string_view::npos &&
           file.find('\\') == std::string_view::npos && file != "." && file != "..";
}

std::optional<TrackDef> ReadTrack(const nlohmann::ordered_json& entry) {
    // The object test must come first, since value() throws on any other JSON type.
    if (!entry.is_object() || !entry.value("file", nlohmann::ordered_json()).is_string()) {
        return std::nullopt;
    }
    const std::string file = entry["file"].get<std::string>();
    if (!IsPlainFileName(file)) {
        return std::nullopt;
    }
    TrackDef track;
    track.track = std::string(kMusicFolder) + std::string(WithoutExtension(file));
    // Title and artist are optional: a missing or non-string value becomes empty text and doesn't
    // reject the entry.
    const auto text = [&entry](const char* key) {
        const auto it = entry.find(key);
        return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    track.trackName = text("title");
    track.artist = text("artist");
    if (const auto path = engine::Resources::Find(track.track, {".ogg"})) {
        track.length = TrackLength::OfFile(*path);
    }
    if (!track.length) {
        engine::Log::Warning("the length of track '{}' can't be read: it will not end by itself", file);
    }
    return track;
}

}  // namespace

AudioController::AudioController(std::vector<TrackDef> tracks, SoundSettings saved, SettingsSink sink)
    : Object("AudioController"), musicTracks(std::move(tracks)), saved(saved), sink(std::move(sink)) {}

std::vector<TrackDef> AudioController::ReadPlaylist() {
    std::vector<TrackDef> tracks;
    const auto text = engine::Resources::ReadText(kPlaylist);
    // With exceptions turned off, malformed text yields a discarded value and missing text a null
    // one, so the single is_array test below catches both.
    const auto json = text ? nlohmann::ordered_json::parse(*text, nullptr, false) : nlohmann::ordered_json();
    if (!json.is_array()) {
        engine::Log::Error("the playlist {} is missing or not a JSON list: the game plays no music",
                           kPlaylist);
        return tracks;
    }
    for (const auto& entry : json) {
        if (auto track = ReadTrack(entry)) {
            tracks.push_back(std::move(*track));
        } else {
            // The replace handler keeps dump from throwing on invalid UTF-8 while the warning is
            // being written.
            engine::Log::Warning("the playlist {} has an entry without a plain file name: {}", kPlaylist,
                                 entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        }
    }
    return tracks;
}

std::optional<std::string> AudioController::EffectPath(SFXid id) {
    const auto index = static_cast<std::size_t>(id);
    // A negative id turns into a huge index in the cast, so one comparison guards both ends of the
    // table.
    if (id == SFXid::nullSFX || index >= std::size(kEffectFiles)) {
        return std::nullopt;
    }
    return std::string(kEffectsFolder) + std::string(kEffectFiles[index]);
}

std::optional<AudioController::SFXid> AudioController::EffectNamed(std::string_view name) {
    // The position in the table is the id: "cardFlick" is found at 2. An empty name would match
    // the first entry, so it is refused below.
    const auto* found = std::find(std::begin(kEffectFiles), std::end(kEffectFiles), name);
    if (name.empty() || found == std::end(kEffectFiles)) {
        return std::nullopt;
    }
    return static_cast<SFXid>(found - std::begin(kEffectFiles));
}

void AudioController::PlaySFX(SFXid id) {
    // Without a living controller the effect is silently dropped.
    if (AudioController* controller = Instance()) {
        controller->PlaySFXIntern(id);
    }
}

void AudioController::PlaySFXIntern(SFXid id) {
    if (const auto path = EffectPath(id)) {
        engine::Audio::PlayEffect(*path);
    }
}

void AudioController::Awake() {
    instance = this;
    KeepAcrossScenes();
}

void AudioController::Start() {
    // The sound flag and the play mode must be set before the track is selected, because that step
    // reads both. The music, effects and play mode setters also store their values again and call
    // the sink, so it runs several times during start.
    soundOn = saved.soundOn;
    setMasterVol(soundOn ? kFullLevel : kMuted);
    setMusicVol(saved.musicVolume);
    setSFXVol(saved.sfxVolume);
    setCurrentPlayMode(saved.musicLoop ? TrackMode::SingleTrackLoop : TrackMode::AllTracksSequence);
    currentMusicIndex = saved.playingSongIndex;
    PlayMusicWithIndex(currentMusicIndex);
}

void AudioController::Update() {
    if (!soundOn || !playing || musicTracks.empty()) {
        return;
    }
    const std::optional<double> length = GetCurrentTrack().length;
    // A track without a length never ends here. One of 180 seconds started at 1000 is due at 1180.
    if (!length || engine::Time::Real() - startedAt < *length) {
        return;
    }
    if (playMode == TrackMode::AllTracksSequence) {
        PlayNextMusicTrack();
    } else {
        // A repeat neither raises TrackChangedEvent nor calls the sink, as the selection stays the
        // same.
        StartCurrentTrack();
    }
}

void AudioController::OnDestroy() {
    if (playing || paused) {
        engine::Audio::StopMusic();
    }
}

void AudioController::setCurrentPlayMode(TrackMode mode) {
    playMode = mode;
    saved.musicLoop = mode == TrackMode::SingleTrackLoop;
    Changed();
}

void AudioController::PlayMusicWithIndex(int index) {
    if (!musicTracks.empty()) {
        // Brings any index into the list, such as one saved with a longer playlist: with 5 tracks,
        // 7 gives 2, and so does -7.
        SelectTrack(std::abs(index % static_cast<int>(musicTracks.size())));
    }
}

TrackDef AudioController::PlayNextMusicTrack() {
    if (!musicTracks.empty()) {
        SelectTrack((currentMusicIndex + 1) % static_cast<int>(musicTracks.size()));
    }
    return GetCurrentTrack();
}

TrackDef AudioController::PlayPreviousMusicTrack() {
    const int count = static_cast<int>(musicTracks.size());
    if (count > 0) {
        // Adding the count first keeps the dividend from going negative: from index 0 of 5 tracks,
        // (0 + 5 - 1) % 5 gives 4, the last.
        SelectTrack((currentMusicIndex + count - 1) % count);
    }
    return GetCurrentTrack();
}

TrackDef AudioController::GetCurrentTrack() const {
    // Covers the empty playlist too. The default track returned has no path, by which
    // StartCurrentTrack knows that there is nothing to play.
    if (currentMusicIndex < 0 || currentMusicIndex >= static_cast<int>(musicTracks.size())) {
        return {};
    }
    return musicTracks[static_cast<std::size_t>(currentMusicIndex)];
}

// Callers pass an index already inside the list; it is stored unchecked.
void AudioController::SelectTrack(int index) {
    currentMusicIndex = index;
    saved.playingSongIndex = index;
    Changed();
    if (soundOn) {
        StartCurrentTrack();
    } else {
        // The clip is put on the source without sounding: the next PlayMusic starts it.
        engine::Audio::StopMusic();
        playing = false;
        paused = false;
    }
    // Raised last, so that subscribers find the new index and playing state in place.
    TrackChangedEvent.Raise(GetCurrentTrack());
}

void AudioController::StartCurrentTrack() {
    const TrackDef track = GetCurrentTrack();
    if (track.track.empty()) {
        return;
    }
    // A track that can't be measured is left to the sound's own looping; a measured one is repeated or
    // followed by Update when its time is up.
    const bool loopsItself = playMode == TrackMode::SingleTrackLoop && !track.length;
    engine::Audio::PlayMusic(track.track, loopsItself);
    playing = true;
    paused = false;
    startedAt = engine::Time::Real();
}

void AudioController::PlayMusic() {
    // Resuming needs both this object and the engine to hold a pause; otherwise the track starts
    // from its beginning. Started at 100, paused at 130 and resumed at 170, startedAt becomes 140,
    // so 30 seconds count as played.
    if (paused && engine::Audio::MusicPaused()) {
        engine::Audio::ResumeMusic();
        // The time held does not count towards the track's end.
        startedAt += engine::Time::Real() - pausedAt;
        playing = true;
        paused = false;
    } else {
        // A call while the music already plays also lands here and restarts the track.
        StartCurrentTrack();
    }
    soundOn = true;
    saved.soundOn = true;
    Changed();
}

// Unlike a pause, this is saved as sound off and gives up the position; the selected track stays,
// and PlayMusic starts it anew.
void AudioController::StopMusic() {
    engine::Audio::StopMusic();
    playing = false;
    paused = false;
    soundOn = false;
    saved.soundOn = false;
    Changed();
}

void AudioController::PauseMusic() {
    // A second pause must not move pausedAt, or the time already held would count as played.
    if (!playing) {
        return;
    }
    engine::Audio::PauseMusic();
    playing = false;
    paused = true;
    pausedAt = engine::Time::Real();
}

// Only the master level changes: the saved settings stay, and a playing track's time runs on, so
// Update still moves to the next track.
void AudioController::MuteAll() {
    engine::Audio::SetVolume(kMaster, kMuted);
}

void AudioController::UnMuteAll() {
    engine::Audio::SetVolume(kMaster, kFullLevel);
}

void AudioController::SetVolume(const char* parameter, float decibels) {
    // Any level at or below kQuietest is sent as kMuted.
    engine::Audio::SetVolume(parameter, decibels <= kQuietest ? kMuted : decibels);
}

// The value is a level in decibels, despite the parameter's name. It is saved as given, even where
// SetVolume sends kMuted in its place.
void AudioController::setMusicVol(float ratio) {
    SetVolume(kMusic, ratio);
    saved.musicVolume = ratio;
    Changed();
}

void AudioController::setSFXVol(float ratio) {
    SetVolume(kEffects, ratio);
    saved.sfxVolume = ratio;
    Changed();
}

void AudioController::setMasterVol(float ratio) {
    SetVolume(kMaster, ratio);
}

float AudioController::getMusicVol() const {
    // Read from the engine and not from the saved settings, so the two can differ after a level
    // was replaced by kMuted.
    return engine::Audio::Volume(kMusic);
}

float AudioController::getSFXVol() const {
    return engine::Audio::Volume(kEffects);
}

void AudioController::Changed() {
    // The sink gets the whole settings each time; without one, changes last only as long as this
    // object.
    if (sink) {
        sink(saved);
    }
}

}  // namespace spades
