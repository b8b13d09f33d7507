/*
 * Plays a video through Qt Multimedia and keeps just its latest picture for the game to collect.
 * Play sets up the player, sound and sink on its first call and reuses them afterwards; the sink's
 * signal then fills the shared slot that TakeFrame empties. The state queries answer false or
 * empty until the first Play.
 */
#include "engine/VideoPlayback.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace engine {

VideoPlayback::VideoPlayback() : newest(std::make_shared<std::optional<Picture>>()) {}

VideoPlayback::~VideoPlayback() {
    Stop();
}

// The player is made when a video starts, so that a screen that plays none never opens the sound device.
void VideoPlayback::Play(std::string_view address) {
    if (!player) {
        player = std::make_unique<QMediaPlayer>();
        sound = std::make_unique<QAudioOutput>();
        sink = std::make_unique<QVideoSink>();
        player->setAudioOutput(sound.get());
        player->setVideoSink(sink.get());
        // The handler holds its own share of the slot instead of this, and the sink as context
        // ends the connection when it goes. A newer frame overwrites one not yet taken.
        QObject::connect(sink.get(), &QVideoSink::videoFrameChanged, sink.get(),
                         [frames = newest](const QVideoFrame& frame) {
                             QImage image = frame.toImage();
                             if (!image.isNull()) {
                                 *frames = Picture(image.convertToFormat(QImage::Format_RGB32));
                             }
                         });
    }
    player->setSource(QUrl(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size()))));
    player->play();
}

void VideoPlayback::Stop() {
    if (player) {
        player->stop();
    }
}

bool VideoPlayback::Playing() const {
    return player && player->playbackState() == QMediaPlayer::PlayingState;
}

bool VideoPlayback::Ended() const {
    return player && player->mediaStatus() == QMediaPlayer::EndOfMedia;
}

std::string VideoPlayback::Error() const {
    if (!player || player->error() == QMediaPlayer::NoError) {
        return {};
    }
    const QString text = player->errorString();
    return text.isEmpty() ? std::string("the video can't be played") : text.toStdString();
}

std::optional<Picture> VideoPlayback::TakeFrame() {
    // Leaves the slot empty, so a second call before the next frame yields nothing.
    return std::exchange(*newest, std::nullopt);
}

}  // namespace engine
