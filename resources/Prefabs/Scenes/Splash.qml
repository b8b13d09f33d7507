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
        // Drawn at the window's size, which is what the first frame waits for.
        sourceSize: Qt.size(width * windowPixels, height * windowPixels)
    }
}
