import QtQuick
import QtQuick.Templates as T
import Kit

// A video over the whole window on black; a tap anywhere closes it.
Rectangle {
    objectName: "FullScreenVideo"
    width: Theme.canvasWidth
    height: Theme.canvasHeight
    color: "black"

    Image {
        objectName: "video"
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        cache: false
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
