import QtQuick
import QtQuick.Templates as T
import QtMultimedia
import Kit

// A video over the whole window on black; a tap anywhere closes it.
Rectangle {
    objectName: "FullScreenVideo"
    width: Theme.canvasWidth
    height: Theme.canvasHeight
    color: "black"

    // The player's sound output is made when a video starts, so that a window that shows no video
    // never opens the sound device for one.
    Item {
        objectName: "video"
        anchors.fill: parent

        property alias source: player.source
        readonly property alias playbackState: player.playbackState
        readonly property alias error: player.error
        readonly property alias errorString: player.errorString

        function play() {
            if (!player.audioOutput)
                player.audioOutput = sound.createObject(this)
            player.play()
        }
        function stop() {
            player.stop()
        }

        MediaPlayer {
            id: player
            videoOutput: output
        }

        VideoOutput {
            id: output
            anchors.fill: parent
            fillMode: VideoOutput.PreserveAspectFit
        }

        Component {
            id: sound
            AudioOutput {}
        }
    }

    T.AbstractButton {
        objectName: "VideoTap"
        anchors.fill: parent
    }

    Label {
        objectName: "TapToClose"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - Theme.bannerHeight - height
        color: Theme.textSecondary
        font.pixelSize: Theme.fontSmall
        text: "Tap to close"
    }
}
