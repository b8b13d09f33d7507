#pragma once
// Sound: one music source and overlapping one-shot effects, through a mixer of three volumes in
// decibels ("MasterVol", "MusicVol", "SFXVol"). With no sound device the game stays silent.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Audio {
public:
    static constexpr float kSilentDecibels = -80;

    // The mixer's volume by name; false for a name it doesn't have.
    static bool SetVolume(std::string_view group, float decibels);
    static float Volume(std::string_view group);

    // A resource path without extension, such as "Audio/Music/Loop1" (Ogg, WAV or MP3).
    static void PlayMusic(std::string_view path, bool loop = true);
    static void StopMusic();
    // Holds the track where it is; ResumeMusic goes on from there. Nothing happens with no track.
    static void PauseMusic();
    static void ResumeMusic();
    static bool MusicPaused();
    // Playing or paused: a track is on the source.
    static bool MusicPlaying();
    static const std::string& MusicPath();
    static void PlayEffect(std::string_view path);
    // Told of each effect asked for that has its sound file, whether or not a device sounds it; none
    // stops the telling. For the tests, which run without a sound device.
    static void WatchEffects(std::function<void(std::string_view path)> watcher);

    // Stops everything and lets the players go; for the end of the program.
    static void Shutdown();
};

}  // namespace engine
