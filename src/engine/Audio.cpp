/*
 * Plays one music track and a small pool of overlapping effects through Qt's media players, with
 * volumes set in decibels. The static methods share the one Mixer that TheMixer() holds. Players
 * are made on demand, once the sound file is found and a device exists. The music's path and pause
 * state are kept apart from its player, so the queries answer the same on a machine without sound.
 * SetVolume stores a level and then applies it to the voices already made.
 */
#include "engine/Audio.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {

// Effects that can sound at once; a further one takes the place of the oldest.
constexpr std::size_t kEffectVoices = 8;

// The first three values index Mixer::decibels; kGroups is their count and must stay last.
enum Group { kMaster, kMusic, kEffects, kGroups };

struct GroupName {
    std::string_view name;
    Group group;
};

constexpr GroupName kGroupNames[] = {{"MasterVol", kMaster}, {"MusicVol", kMusic}, {"SFXVol", kEffects}};

float Gain(float decibels) {
    // Turns decibels into a linear factor: 0 gives 1 and -20 gives 0.1. At -80 the formula would
    // still give 0.0001, so the silent level is cut to an exact 0.
    return decibels <= Audio::kSilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

// Owns both parts, since setAudioOutput doesn't take ownership of the output.
struct Voice {
    std::unique_ptr<QMediaPlayer> player;
    std::unique_ptr<QAudioOutput> output;
};

struct Mixer {
    std::array<float, kGroups> decibels{0, 0, 0};
    bool checked = false;
    bool silent = false;
    Voice music;
    std::string musicPath;
    bool musicPaused = false;
    std::vector<Voice> effects;
    std::size_t nextEffect = 0;
    std::function<void(std::string_view)> effectWatcher;

    // Whether there is a device to play on; asked once.
    bool CanPlay() {
        if (!checked) {
            checked = true;
            silent = QMediaDevices::audioOutputs().isEmpty();
            if (silent) {
                Log::Info("no sound device: the game plays silently");
            }
        }
        return !silent;
    }

    static Voice MakeVoice() {
        Voice voice{std::make_unique<QMediaPlayer>(), std::make_unique<QAudioOutput>()};
        voice.player->setAudioOutput(voice.output.get());
        return voice;
    }

    // The master and the group multiply: with both at -20 the level is 0.1 * 0.1 = 0.01.
    float Level(Group group) const { return Gain(decibels[kMaster]) * Gain(decibels[group]); }

    void ApplyVolumes() {
        // There is no music voice until a first track could be played.
        if (music.output) {
            music.output->setVolume(Level(kMusic));
        }
        for (Voice& voice : effects) {
            voice.output->setVolume(Level(kEffects));
        }
    }
};

Mixer& TheMixer() {
    static Mixer mixer;
    return mixer;
}

std::optional<QUrl> SoundFile(std::string_view path) {
    const auto file = Resources::Find(path, {".ogg", ".wav", ".mp3", ""});
    if (!file) {
        Log::Error("no sound '{}' in the resources", path);
        return std::nullopt;
    }
    return QUrl::fromLocalFile(QString::fromStdString(file->string()));
}

}  // namespace

bool Audio::SetVolume(std::string_view group, float decibels) {
    for (const GroupName& each : kGroupNames) {
        if (each.name == group) {
            TheMixer().decibels[each.group] = decibels;
            TheMixer().ApplyVolumes();
            return true;
        }
    }
    return false;
}

float Audio::Volume(std::string_view group) {
    for (const GroupName& each : kGroupNames) {
        if (each.name == group) {
            return TheMixer().decibels[each.group];
        }
    }
    // An unknown name reads as silence.
    return kSilentDecibels;
}

void Audio::PlayMusic(std::string_view path, bool loop) {
    Mixer& mixer = TheMixer();
    mixer.musicPath = std::string(path);
    mixer.musicPaused = false;
    const auto url = SoundFile(path);
    if (!url || !mixer.CanPlay()) {
        return;
    }
    if (!mixer.music.player) {
        mixer.music = Mixer::MakeVoice();
    }
    mixer.music.player->setSource(*url);
    mixer.music.player->setLoops(loop ? QMediaPlayer::Infinite : 1);
    // A voice made just now hasn't had its level yet.
    mixer.ApplyVolumes();
    mixer.music.player->play();
}

void Audio::StopMusic() {
    Mixer& mixer = TheMixer();
    mixer.musicPath.clear();
    mixer.musicPaused = false;
    if (mixer.music.player) {
        mixer.music.player->stop();
    }
}

void Audio::PauseMusic() {
    Mixer& mixer = TheMixer();
    // With no track the flag must stay false, or MusicPaused would report a pause of nothing.
    if (mixer.musicPath.empty()) {
        return;
    }
    mixer.musicPaused = true;
    if (mixer.music.player) {
        mixer.music.player->pause();
    }
}

void Audio::ResumeMusic() {
    Mixer& mixer = TheMixer();
    // Without this test a call after StopMusic, which clears the flag, would start the stopped
    // track again.
    if (!mixer.musicPaused) {
        return;
    }
    mixer.musicPaused = false;
    if (mixer.music.player) {
        mixer.music.player->play();
    }
}

bool Audio::MusicPaused() {
    return TheMixer().musicPaused;
}

bool Audio::MusicPlaying() {
    return !TheMixer().musicPath.empty();
}

const std::string& Audio::MusicPath() {
    return TheMixer().musicPath;
}

void Audio::PlayEffect(std::string_view path) {
    Mixer& mixer = TheMixer();
    const auto url = SoundFile(path);
    if (url && mixer.effectWatcher) {
        mixer.effectWatcher(path);
    }
    if (!url || !mixer.CanPlay()) {
        return;
    }
    if (mixer.effects.size() < kEffectVoices) {
        mixer.effects.push_back(Mixer::MakeVoice());
    }
    // The pool grows to eight voices, then the index goes round: the ninth effect takes voice 0,
    // the one started longest ago. The remainder keeps the index inside the pool when Shutdown has
    // emptied it and nextEffect still stands at, say, 5.
    Voice& voice = mixer.effects[mixer.nextEffect % mixer.effects.size()];
    mixer.nextEffect = (mixer.nextEffect + 1) % kEffectVoices;
    // ApplyVolumes reaches only voices that exist when it runs, so a new one gets its level here,
    // before it sounds.
    voice.output->setVolume(mixer.Level(kEffects));
    voice.player->setSource(*url);
    voice.player->play();
}

void Audio::WatchEffects(std::function<void(std::string_view path)> watcher) {
    TheMixer().effectWatcher = std::move(watcher);
}

void Audio::Shutdown() {
    Mixer& mixer = TheMixer();
    // The mixer is a function static that lives until after main, so the players are released
    // here, earlier. The volumes and the effect watcher stay.
    mixer.music = {};
    mixer.effects.clear();
    mixer.musicPath.clear();
    mixer.musicPaused = false;
}

}  // namespace engine
