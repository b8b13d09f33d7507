import QtQuick
import Kit

// The main scene's canvas: the card room after dark, with haze drifting over the city, under every
// screen.
Item {
    objectName: "CanvasUIRoot"
    width: 1080
    height: 1920

    Image {
        objectName: "Room"
        anchors.fill: parent
        source: "../../Images/Backgrounds/Room.svg"
        sourceSize: Qt.size(width * windowPixels, height * windowPixels)
    }

    // Moved by the game, a little each frame.
    ScrollingImage {
        objectName: "Clouds"
        y: 640
        width: parent.width
        height: 520
        source: Qt.resolvedUrl("../../Images/Backgrounds/Clouds.svg")
    }
}
