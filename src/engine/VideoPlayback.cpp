#include "engine/VideoPlayback.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace engine {

VideoPlayback::VideoPlayback()
    : player(std::make_unique<QMediaPlayer>()),
      sink(std::make_unique<QVideoSink>()),
      newest(std::make_shared<std::optional<Picture>>()) {
    player->setVideoSink(sink.get());
    QObject::connect(sink.get(), &QVideoSink::videoFrameChanged, sink.get(),
                     [frames = newest](const QVideoFrame& frame) {
                         QImage image = frame.toImage();
                         if (!image.isNull()) {
                             *frames = Picture(image.convertToFormat(QImage::Format_RGB32));
                         }
                     });
}

VideoPlayback::~VideoPlayback() {
    player->stop();
}

// The sound output is made when a video starts, so that a window that plays none never opens the sound
// device for one.
void VideoPlayback::Play(std::string_view address) {
    if (!sound) {
        sound = std::make_unique<QAudioOutput>();
        player->setAudioOutput(sound.get());
    }
    player->setSource(QUrl(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size()))));
    player->play();
}

void VideoPlayback::Stop() {
    player->stop();
}

bool VideoPlayback::Playing() const {
    return player->playbackState() == QMediaPlayer::PlayingState;
}

bool VideoPlayback::Ended() const {
    return player->mediaStatus() == QMediaPlayer::EndOfMedia;
}

std::string VideoPlayback::Error() const {
    if (player->error() == QMediaPlayer::NoError) {
        return {};
    }
    const QString text = player->errorString();
    return text.isEmpty() ? std::string("the video can't be played") : text.toStdString();
}

std::optional<Picture> VideoPlayback::TakeFrame() {
    return std::exchange(*newest, std::nullopt);
}

}  // namespace engine
