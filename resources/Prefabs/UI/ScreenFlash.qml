import QtQuick
import Kit

// The white flash over the whole canvas when a screenshot is taken.
Item {
    objectName: "ScreenFlash"
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Rectangle {
        objectName: "flash"
        anchors.fill: parent
        visible: false
        color: "white"
        opacity: 0.8
    }
}
