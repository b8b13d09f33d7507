import QtQuick
import Kit

// The chat of an online table: the button that opens the player's phrases, and a bubble beside each seat.
Item {
    id: layer
    objectName: "TableChat"

    readonly property url icons: Qt.resolvedUrl("../../Images/Icons/")
    readonly property int bubbleWidth: 380

    anchors.fill: parent

    IconButton {
        objectName: "ChatButton"
        x: layer.width - Theme.margin - width
        y: 1060
        icon.source: layer.icons + "Chat.svg"
        visible: false
    }

    // Each bubble lies between its seat and the middle of the table.
    Item { objectName: "Bubble0"; x: 260; y: 1180; width: layer.bubbleWidth; height: 96 }
    Item { objectName: "Bubble1"; x: layer.width - 260 - width; y: 640; width: layer.bubbleWidth; height: 96 }
    Item { objectName: "Bubble2"; x: (layer.width - width) / 2 + 330; y: 360; width: 300; height: 96 }
    Item { objectName: "Bubble3"; x: 260; y: 640; width: layer.bubbleWidth; height: 96 }
}
