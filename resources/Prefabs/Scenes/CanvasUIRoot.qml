import QtQuick

// The main scene's canvas: the card room after dark, under every screen.
Item {
    objectName: "CanvasUIRoot"
    width: 1080
    height: 1920

    Image {
        objectName: "Room"
        anchors.fill: parent
        source: "../../Images/Backgrounds/Room.svg"
        sourceSize: Qt.size(width, height)
    }
}
