import QtQuick
import Kit

// The invited player's waiting room: the seats as the host publishes them, this player at the bottom,
// with the host's rules and the way out.
Item {
    id: screen

    readonly property int cardWidth: 280
    readonly property int cardHeight: 400
    readonly property int sideY: seats.height / 2 - cardHeight / 2

    readonly property url icons: Qt.resolvedUrl("../../../Images/Icons/")

    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Item {
        id: header
        x: Theme.margin
        y: Theme.tickerHeight + Theme.spacing
        width: parent.width - 2 * Theme.margin
        height: Theme.squareButton

        Heading {
            objectName: "Title"
            anchors.centerIn: parent
            text: "Invited Game"
        }

        CloseButton {
            objectName: "Close"
            anchors.right: parent.right
        }
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: header.y + header.height + Theme.spacing
        objectName: "waitingText"
        color: Theme.textSecondary
        text: "Waiting for the host to start..."
    }

    Panel {
        id: seats
        x: Theme.margin
        y: header.y + header.height + 100
        width: parent.width - 2 * Theme.margin
        height: 3 * screen.cardHeight - 2 * Theme.spacing

        Item { objectName: "Player2"; x: (parent.width - width) / 2; y: 0; width: screen.cardWidth; height: screen.cardHeight }
        Item { objectName: "Player1"; x: 0; y: screen.sideY; width: screen.cardWidth; height: screen.cardHeight }
        Item { objectName: "Player3"; x: parent.width - width; y: screen.sideY; width: screen.cardWidth; height: screen.cardHeight }
        Item { objectName: "Player0"; x: (parent.width - width) / 2; y: parent.height - height; width: screen.cardWidth; height: screen.cardHeight }
    }

    Button {
        objectName: "Rules"
        x: Theme.margin
        y: parent.height - Theme.bannerHeight - Theme.margin - height
        width: parent.width - 2 * Theme.margin
        icon.source: screen.icons + "Info.svg"
        text: "House rules"
    }
}
