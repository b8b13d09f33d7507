import QtQuick
import Kit

// The splash scene: one picture over the whole canvas while the game gets ready.
Rectangle {
    width: Theme.canvasWidth
    height: Theme.canvasHeight
    color: Theme.roomTop

    Image {
        objectName: "SplashImage"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
    }
}
