#pragma once
// A video played from an address with its sound, whose pictures the game shows frame by frame in an
// image of its own, so that it draws wherever the rest of the screen draws.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Picture.h"

class QMediaPlayer;
class QAudioOutput;
class QVideoSink;

namespace engine {

class VideoPlayback {
public:
    VideoPlayback();
    ~VideoPlayback();
    VideoPlayback(const VideoPlayback&) = delete;
    VideoPlayback& operator=(const VideoPlayback&) = delete;

    void Play(std::string_view address);
    void Stop();
    bool Playing() const;
    // Whether the video has played to its end.
    bool Ended() const;
    // The player's error text once it has given up on the video; empty while all is well.
    std::string Error() const;
    // The newest picture since the last call, if a new one has come.
    std::optional<Picture> TakeFrame();

private:
    // The player goes first: it holds on to the sound output and the sink.
    std::unique_ptr<QAudioOutput> sound;
    std::unique_ptr<QVideoSink> sink;
    std::unique_ptr<QMediaPlayer> player;
    std::shared_ptr<std::optional<Picture>> newest;
};

}  // namespace engine
